/*
 * Sends one text to a translation service and waits for the reply. translate() posts a JSON body,
 * runs a local event loop until the reply finishes, and maps status and body to a
 * TranslationOutcome. The constructor fixes endpoint and key, and each call makes its own network
 * manager, so calls share no network state.
 */
#include "libre_translator.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace lexavo::server {

LibreTranslator::LibreTranslator(QUrl base, QByteArray key)
    : m_endpoint(base.resolved(QUrl(QStringLiteral("translate"))))
    , m_key(std::move(key)) {
    // Resolving a relative URL replaces the last path segment unless the base ends in a slash:
    // from "/api", "translate" would give "/translate", while "/api/" gives "/api/translate".
    if (!base.path().endsWith(QLatin1Char('/'))) {
        base.setPath(base.path() + QLatin1Char('/'));
        m_endpoint = base.resolved(QUrl(QStringLiteral("translate")));
    }
}

TranslationOutcome LibreTranslator::translate(const QString &text,
                                              const std::optional<QString> &source,
                                              const QString &target) const {
    QJsonObject body{{QStringLiteral("q"), text},
                     {QStringLiteral("source"), source.value_or(QStringLiteral("auto"))},
                     {QStringLiteral("target"), target},
                     {QStringLiteral("format"), QStringLiteral("text")}};
    if (!m_key.isEmpty())
        body.insert(QStringLiteral("api_key"), QString::fromUtf8(m_key));
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(int(timeout.count()));

    // A worker thread's own network access, waited for here: the caller is never the server's
    // network thread.
    QNetworkAccessManager network;
    QEventLoop loop;
    std::unique_ptr<QNetworkReply> reply(
        network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    // post() returns before the answer is there. A transfer timeout also ends in finished, so the
    // loop returns for a stalled service too.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    // When no HTTP response came, as after a failed connection, the attribute is missing and
    // toInt() gives 0, which falls through to the 503 at the end. So does a 200 without a text
    // translatedText.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    const QString said = answer.value(QStringLiteral("error")).toString();
    if (status == 200 && answer.value(QStringLiteral("translatedText")).isString())
        return TranslationOutcome::success(
            answer.value(QStringLiteral("translatedText")).toString());
    if (status == 400)
        return TranslationOutcome::failure(
            said.isEmpty() ? QStringLiteral("The translation service cannot translate this.")
                           : said,
            true);
    if (status == 429)
        return TranslationOutcome::failure(
            QStringLiteral("The translation service is busy; try again in a moment."), false, 429);
    if (status == 401 || status == 403)
        return TranslationOutcome::failure(
            QStringLiteral("The translation service refused this server."), false, 502);
    return TranslationOutcome::failure(QStringLiteral("The translation service is not available."),
                                       false, 503);
}

} // namespace lexavo::server
