/*
 * Turns an incoming request into a JSON event for the server's journal. recordApiRequest gathers
 * the headers into one object, then adds path, method and body. apiMethodName supplies the method
 * text here and for ApiExchange's log line.
 */
#include "api_request_record.h"

#include "../backend_server.h"

#include <QHttpServerRequest>
#include <QJsonObject>

namespace lexavo::server {

namespace {

constexpr int apiConnection = 0;

} // namespace

QString apiMethodName(QHttpServerRequest::Method method) {
    using Method = QHttpServerRequest::Method;
    switch (method) {
    case Method::Get:
        return QStringLiteral("GET");
    case Method::Put:
        return QStringLiteral("PUT");
    case Method::Delete:
        return QStringLiteral("DELETE");
    case Method::Post:
        return QStringLiteral("POST");
    case Method::Head:
        return QStringLiteral("HEAD");
    case Method::Options:
        return QStringLiteral("OPTIONS");
    case Method::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("OTHER");
    }
}

void recordApiRequest(BackendServer &server, const QHttpServerRequest &request) {
    QJsonObject headers;
    // Names are lower-cased before insertion, so "Accept" and "accept" share one key and the later
    // value replaces the earlier.
    for (const auto &[name, value] : request.headers())
        headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
    // The path leaves out the query string. Body bytes that are not valid UTF-8 are recorded as
    // replacement characters.
    QJsonObject event{{QStringLiteral("path"), request.url().path()},
                      {QStringLiteral("method"), apiMethodName(request.method())},
                      {QStringLiteral("headers"), headers},
                      {QStringLiteral("body"), QString::fromUtf8(request.body())}};
    server.journal().record(apiConnection, QStringLiteral("api_request"), event);
}

} // namespace lexavo::server
