/*
 * Follows one API request and reports it at most once, however it ends. The constructor copies
 * what the report needs from the request, starts the clock and calls exchangeStarted. answered()
 * then turns the status into an outcome, updates the metrics, writes the access log line and calls
 * exchangeFinished. The user has to be set before answered(), because the line is built there.
 */
#include "api_exchange.h"

#include "../backend_server.h"
#include "api_request_record.h"

#include <QHttpServerRequest>
#include <QJsonObject>

namespace lexavo::server {

namespace {

QString outcomeOf(int status) {
    switch (status) {
    case 0:
        return QStringLiteral("client_gone");
    case 200:
        return QStringLiteral("ok");
    case 400:
        return QStringLiteral("bad_request");
    case 401:
        return QStringLiteral("unauthorized");
    case 405:
        return QStringLiteral("method_not_allowed");
    case 413:
        return QStringLiteral("too_long");
    case 422:
        return QStringLiteral("unsupported");
    case 429:
        return QStringLiteral("busy");
    default:
        // For example, 503 gives "failed" and 404 gives "status_404".
        return status >= 500 ? QStringLiteral("failed") : QStringLiteral("status_%1").arg(status);
    }
}

} // namespace

ApiExchange::ApiExchange(BackendServer &server, const QHttpServerRequest &request,
                         QString metricName)
    : m_server(&server)
    , m_method(apiMethodName(request.method()))
    , m_path(request.url().path())
    , m_peer(request.remoteAddress().toString())
    , m_metricName(std::move(metricName))
    , m_bytesIn(request.body().size()) {
    m_clock.start();
    recordApiRequest(server, request);
    server.exchangeStarted();
}

ApiExchange::~ApiExchange() {
    // Does nothing when answered() has already run, since m_done is set by then.
    answered(0, 0); // nobody answered: the client went away first
}

void ApiExchange::answered(int status, qint64 bytesOut) {
    // The first call wins, so exchangeFinished cannot run twice for one exchangeStarted. Once the
    // server is destroyed m_server is null and nothing is reported.
    if (m_done || !m_server)
        return;
    m_done = true;
    const QString outcome = outcomeOf(status);
    if (m_metricName == QLatin1String("translate"))
        m_server->metrics().translateRequest(outcome);
    // Counted with or without a metric name, unlike the translate outcome above.
    if (status == 401)
        m_server->metrics().tokenRefused();
    QJsonObject line{{QStringLiteral("event"), QStringLiteral("request")},
                     {QStringLiteral("method"), m_method},
                     {QStringLiteral("path"), m_path},
                     {QStringLiteral("peer"), m_peer},
                     {QStringLiteral("status"), status},
                     {QStringLiteral("outcome"), outcome},
                     {QStringLiteral("duration_ms"), m_clock.elapsed()},
                     {QStringLiteral("bytes_in"), m_bytesIn},
                     {QStringLiteral("bytes_out"), bytesOut}};
    if (!m_user.isEmpty())
        line.insert(QStringLiteral("user"), m_user);
    m_server->accessLog().write(line);
    m_server->exchangeFinished();
}

} // namespace lexavo::server
