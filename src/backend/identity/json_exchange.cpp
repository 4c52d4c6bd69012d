#include "json_exchange.h"

#include "domain/logging.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

namespace lexavo {

namespace {

// Identity calls are small; a stalled one should not keep the sign-in screen waiting forever.
constexpr int transferTimeoutMs = 30000;
// Bodies of these services are a few kilobytes; anything far larger is not an answer of theirs.
constexpr qint64 maxBodyBytes = 4 << 20;

} // namespace

void sendJson(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &body,
              QObject *context, JsonReplyCallback done) {
    if (request.transferTimeout() == 0)
        request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = nullptr;
    if (body.isEmpty()) {
        reply = network.get(request);
    } else {
        if (!request.header(QNetworkRequest::ContentTypeHeader).isValid())
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        reply = network.post(request, body);
    }
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, guard, done] {
        reply->deleteLater();
        if (!guard)
            return;
        JsonReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString where = reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        if (result.status == 0) {
            qCWarning(lcIdentity).noquote() << where << "unreachable:" << reply->errorString();
            result.networkError = reply->errorString();
        } else {
            const QByteArray data = reply->read(maxBodyBytes);
            result.body = QJsonDocument::fromJson(data).object();
            if (result.status >= 400)
                qCWarning(lcIdentity).noquote() << where << "answered" << result.status;
        }
        done(result);
    });
    // The reply dies with its context, so a late answer never reaches a dead object.
    QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
}

QString googleApiErrorCode(const QJsonObject &body) {
    const QString message =
        body.value(QLatin1String("error")).toObject().value(QLatin1String("message")).toString();
    const QString code =
        message.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    // Codes are upper-case words; anything else is free text that may quote a credential.
    static const QRegularExpression codeShape(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return codeShape.match(code).hasMatch() ? code : QString();
}

} // namespace lexavo
