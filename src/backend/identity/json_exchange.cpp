/*
 * Wraps a single HTTP exchange so that its answer arrives as a status with a JSON object, and
 * reduces a Google error object to its bare code.
 */
#include "json_exchange.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace lexavo {

void sendJson(QNetworkAccessManager &network, HttpRequest request, QObject *context,
              JsonReplyCallback done) {
    request.method = request.body.isEmpty() ? HttpRequest::Method::Get : HttpRequest::Method::Post;
    request.log = lcIdentity;
    sendHttp(network, request, context, [done = std::move(done)](const HttpReply &reply) {
        JsonReply result;
        result.status = reply.status;
        // A body that does not parse or is not an object becomes an empty object and leaves
        // networkError unset, so ok() then goes by the status alone.
        if (reply.status == 0)
            result.networkError = reply.errorString;
        else
            result.body = QJsonDocument::fromJson(reply.body).object();
        done(result);
    });
}

QString googleApiErrorCode(const QJsonObject &body) {
    const QString message =
        body.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    // "WEAK_PASSWORD : too short" is cut at the space; the second cut handles a colon joined to
    // the code, as in "CODE:detail".
    const QString code =
        message.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    // Codes are upper-case words; anything else is free text that may quote a credential.
    static const QRegularExpression codeShape(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return codeShape.match(code).hasMatch() ? code : QString();
}

} // namespace lexavo
