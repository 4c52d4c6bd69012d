/*
 * Answers login sync POSTs once the caller's bearer identity is known. The handler refuses other
 * methods at once, then passes bearerIdentity a callback holding the responder, the exchange and a
 * copy of the body. That callback checks the connection, then the identity, then the body, and
 * each of these paths reports to the exchange.
 */
#include "login_sync_route.h"

#include "../backend_server.h"
#include "api_exchange.h"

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
            const QJsonObject &body, ApiExchange &exchange) {
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // The size is that of the serialised JSON, so the logged bytes_out leaves out the response
    // headers.
    exchange.answered(int(status), bytes.size());
    responder.write(bytes, "application/json", status);
}

QJsonObject detail(const QString &text) {
    return {{QStringLiteral("detail"), text}};
}

// The identity is checked first; only then does the body matter.
void answerVerified(QHttpServerResponder &responder, const QByteArray &body,
                    ApiExchange &exchange) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonObject object = document.object();
    // "[]" parses without error but is no object, and a uid of 5 is no text; both get 400. Empty
    // texts pass.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !object.value(QStringLiteral("uid")).isString() ||
        !object.value(QStringLiteral("email")).isString()) {
        answer(responder, QHttpServerResponder::StatusCode::BadRequest,
               detail(QStringLiteral("Expected {\"email\", \"uid\"} as texts.")), exchange);
        return;
    }
    answer(responder, QHttpServerResponder::StatusCode::Ok, {{QStringLiteral("status"), "ok"}},
           exchange);
}

} // namespace

void registerLoginSyncRoute(BackendServer &server) {
    server.http().route(
        QStringLiteral("/auth/login-sync/"),
        [&server](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            // Shared with the callback below; if that is dropped without being called, the
            // exchange's destructor logs status 0.
            auto exchange = std::make_shared<ApiExchange>(server, request);
            // Has to come before the responder is moved from, since answer() writes through it.
            if (request.method() != QHttpServerRequest::Method::Post) {
                answer(responder, QHttpServerResponder::StatusCode::MethodNotAllowed,
                       detail(QStringLiteral("Method not allowed.")), *exchange);
                return;
            }
            // The verifier may have to fetch keys first; the request is gone by then.
            auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
            // Becomes null if the socket is deleted while the identity is being checked.
            const QPointer<QTcpSocket> socket(held->socket());
            server.bearerIdentity(request, [held, socket, body = request.body(),
                                            exchange](std::optional<QString> identity) {
                if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                    exchange->answered(0, 0); // the client went away meanwhile
                    return;
                }
                if (!identity) {
                    answer(*held, QHttpServerResponder::StatusCode::Unauthorized,
                           detail(QStringLiteral("A valid ID token is required.")), *exchange);
                    return;
                }
                // Set before answering, so the log line of a 400 for a bad body names the user
                // too.
                exchange->setUser(*identity);
                answerVerified(*held, body, *exchange);
            });
        });
}

} // namespace lexavo::server
