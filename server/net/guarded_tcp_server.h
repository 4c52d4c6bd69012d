#pragma once

#include "connection_gate.h"

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace lexavo::server {

class RequestGuard;
struct ServerLimits;

/// The listening socket under QHttpServer: every accepted connection passes the gate first and
/// gets a RequestGuard reading ahead of the HTTP server.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(const ServerLimits &limits, ConnectionGate &gate, QObject *parent = nullptr);

    /// Call after QHttpServer::bind(this): the guards then also see what the HTTP server
    /// leaves unread.
    void followHttpServer();
    /// Told of every connection refused with an HTTP status (429, 408, 413, ...).
    using RefusalHandler = std::function<void(const QHostAddress &, int status, const QString &)>;
    void setRefusalHandler(RefusalHandler handler) { m_onRefusal = std::move(handler); }
    /// Drops, before the gate counts them, connections made by any other user of this machine.
    void setOnlyUser(std::optional<uid_t> user) { m_onlyUser = user; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onTakenByHttpServer();

    const ServerLimits &m_limits;
    ConnectionGate &m_gate;
    QList<QPointer<RequestGuard>> m_handedOver;
    RefusalHandler m_onRefusal;
    std::optional<uid_t> m_onlyUser;
};

} // namespace lexavo::server
