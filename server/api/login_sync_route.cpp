#include "login_sync_route.h"

#include "../backend_server.h"
#include "api_request_record.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <memory>

namespace lexavo::server {

namespace {

void answer(QHttpServerResponder &responder, QHttpServerResponder::StatusCode status,
            const QJsonObject &body) {
    responder.write(QJsonDocument(body), status);
}

QJsonObject detail(const QString &text) {
    return {{QStringLiteral("detail"), text}};
}

// The identity is checked first; only then does the body matter.
void answerVerified(QHttpServerResponder &responder, const QByteArray &body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonObject object = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !object.value(QStringLiteral("uid")).isString() ||
        !object.value(QStringLiteral("email")).isString()) {
        answer(responder, QHttpServerResponder::StatusCode::BadRequest,
               detail(QStringLiteral("Expected {\"email\", \"uid\"} as texts.")));
        return;
    }
    answer(responder, QHttpServerResponder::StatusCode::Ok, {{QStringLiteral("status"), "ok"}});
}

} // namespace

void registerLoginSyncRoute(BackendServer &server) {
    server.http().route(
        QStringLiteral("/auth/login-sync/"),
        [&server](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            recordApiRequest(server, request);
            if (request.method() != QHttpServerRequest::Method::Post) {
                answer(responder, QHttpServerResponder::StatusCode::MethodNotAllowed,
                       detail(QStringLiteral("Method not allowed.")));
                return;
            }
            // The verifier may have to fetch keys first; the request is gone by then.
            auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
            const QPointer<QTcpSocket> socket(held->socket());
            server.bearerIdentity(
                request, [held, socket, body = request.body()](std::optional<QString> identity) {
                    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                        return; // the client went away meanwhile
                    if (!identity)
                        answer(*held, QHttpServerResponder::StatusCode::Unauthorized,
                               detail(QStringLiteral("A valid ID token is required.")));
                    else
                        answerVerified(*held, body);
                });
        });
}

} // namespace lexavo::server
