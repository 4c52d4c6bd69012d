#include "http_exchange.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace lexavo {

namespace {

QNetworkRequest networkRequest(const HttpRequest &request) {
    QNetworkRequest out(request.url);
    out.setTransferTimeout(int(request.timeout.count()));
    if (request.method == HttpRequest::Method::Post)
        out.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (request.bearerToken)
        out.setRawHeader("Authorization", "Bearer " + request.bearerToken->toLatin1());
    if (request.bypassCache) {
        out.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
        out.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    if (request.redirects)
        out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, *request.redirects);
    return out;
}

HttpReply replyOf(QNetworkReply *reply, qint64 maxBodyBytes) {
    HttpReply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.error = reply->error();
    out.errorString = reply->errorString();
    if (out.status != 0)
        out.body = reply->read(maxBodyBytes);
    return out;
}

// What reading the answer needs of the request, without its body.
struct Reading {
    qint64 maxBodyBytes;
    QList<int> expectedStatuses;
    const QLoggingCategory &(*log)();

    void logFailure(const QNetworkReply &reply, const HttpReply &out) const {
        const QString where = reply.url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        if (out.status == 0)
            qCWarning(log).noquote() << where << "unreachable:" << out.errorString;
        else if (!out.isSuccess() && !expectedStatuses.contains(out.status))
            qCWarning(log).noquote() << where << "answered" << out.status;
        else if (out.isSuccess() && out.error != QNetworkReply::NoError)
            qCWarning(log).noquote() << where << "broke off:" << out.errorString;
    }
};

} // namespace

bool isSendableToken(const QString &token) {
    if (!isUsableIdToken(token))
        return false;
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

QNetworkReply *sendHttp(QNetworkAccessManager &network, const HttpRequest &request,
                        QObject *context, HttpReplyCallback done) {
    const QNetworkRequest sent = networkRequest(request);
    QNetworkReply *reply = request.method == HttpRequest::Method::Post
                               ? network.post(sent, request.body)
                               : network.get(sent);
    const Reading reading{request.maxBodyBytes, request.expectedStatuses, request.log};
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, guard, reading, done = std::move(done)] {
                         reply->deleteLater();
                         if (!guard)
                             return;
                         const HttpReply out = replyOf(reply, reading.maxBodyBytes);
                         reading.logFailure(*reply, out);
                         done(out);
                     });
    // The reply dies with its context, so a late answer never reaches a dead object.
    QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
    return reply;
}

} // namespace lexavo
