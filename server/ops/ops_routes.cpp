#include "ops_routes.h"

#include "../backend_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <memory>

namespace lexavo::server {

namespace {

void answerJson(QHttpServerResponder &responder, int status, const QJsonObject &body) {
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json",
                    QHttpServerResponder::StatusCode(status));
}

bool isGet(const QHttpServerRequest &request, QHttpServerResponder &responder) {
    if (request.method() == QHttpServerRequest::Method::Get)
        return true;
    answerJson(responder, 405, {{QStringLiteral("detail"), QStringLiteral("Method not allowed.")}});
    return false;
}

QByteArray gatherMetrics(BackendServer &server) {
    QByteArray text = server.metrics().prometheusText();
    const ConnectionGate &gate = server.gate();
    text += "# HELP lexavo_connections_waiting Connections not yet authenticated.\n"
            "# TYPE lexavo_connections_waiting gauge\n"
            "lexavo_connections_waiting " +
            QByteArray::number(gate.waiting()) +
            "\n# HELP lexavo_connections_evicted_total Waiting connections closed to make room.\n"
            "# TYPE lexavo_connections_evicted_total counter\n"
            "lexavo_connections_evicted_total " +
            QByteArray::number(gate.evicted()) + '\n';
    return text;
}

} // namespace

void registerOpsRoutes(BackendServer &server) {
    server.http().route(QStringLiteral("/healthz"), [](const QHttpServerRequest &request,
                                                       QHttpServerResponder &&responder) {
        if (isGet(request, responder))
            answerJson(responder, 200, {{QStringLiteral("status"), QStringLiteral("live")}});
    });
    server.http().route(QStringLiteral("/readyz"), [&server](const QHttpServerRequest &request,
                                                             QHttpServerResponder &&responder) {
        if (!isGet(request, responder))
            return;
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        const QPointer<QTcpSocket> socket(held->socket());
        server.checkReady([held, socket](bool ready, const QString &problem) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return;
            QJsonObject body{{QStringLiteral("status"),
                              ready ? QStringLiteral("ready") : QStringLiteral("not ready")}};
            if (!ready)
                body.insert(QStringLiteral("detail"), problem);
            answerJson(*held, ready ? 200 : 503, body);
        });
    });
    server.http().route(QStringLiteral("/metrics"), [&server](const QHttpServerRequest &request,
                                                              QHttpServerResponder &&responder) {
        if (!isGet(request, responder))
            return;
        if (!server.onlyUser()) {
            responder.write(gatherMetrics(server), "text/plain; version=0.0.4",
                            QHttpServerResponder::StatusCode::Ok);
            return;
        }
        // A server of one user's app tells nobody else how it is used.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        const QPointer<QTcpSocket> socket(held->socket());
        const QPointer<BackendServer> alive(&server);
        server.bearerIdentity(request, [held, socket, alive](std::optional<QString> identity) {
            if (!alive || !socket || socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (identity)
                held->write(gatherMetrics(*alive), "text/plain; version=0.0.4",
                            QHttpServerResponder::StatusCode::Ok);
            else
                answerJson(
                    *held, 401,
                    {{QStringLiteral("detail"), QStringLiteral("A valid token is needed.")}});
        });
    });
}

} // namespace lexavo::server
