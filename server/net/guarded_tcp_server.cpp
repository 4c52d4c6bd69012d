/*
 * Screens new connections before the HTTP server gets them. incomingConnection checks the owning
 * user if one is set, attaches a RequestGuard and asks the gate; only admitted sockets join the
 * pending queue. Their guards wait in m_handedOver until onTakenByHttpServer tells them the socket
 * has been taken.
 */
#include "guarded_tcp_server.h"

#include "domain/socket_owner.h"
#include "request_guard.h"

#include <QTcpSocket>

namespace lexavo::server {

GuardedTcpServer::GuardedTcpServer(const ServerLimits &limits, ConnectionGate &gate,
                                   QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
    , m_gate(gate) {}

void GuardedTcpServer::followHttpServer() {
    // Connected after the HTTP server's own handler, so it runs once that has taken the socket.
    connect(this, &QTcpServer::pendingConnectionAvailable, this,
            &GuardedTcpServer::onTakenByHttpServer);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_onlyUser &&
        socket_owner::ofPeer({socket->localAddress(), socket->localPort()},
                             {socket->peerAddress(), socket->peerPort()}) != m_onlyUser) {
        // Another account shares the loopback address; it must not use up its caps.
        if (m_onRefusal)
            m_onRefusal(socket->peerAddress(), 403,
                        QStringLiteral("The connection belongs to another user."));
        socket->abort();
        delete socket;
        return;
    }
    auto *guard = new RequestGuard(socket, m_limits, m_gate);
    if (m_onRefusal) {
        // The peer address is copied now, since a closed socket no longer reports it.
        connect(guard, &RequestGuard::refused, this,
                [this, peer = socket->peerAddress()](int status, const QString &why) {
                    if (m_onRefusal)
                        m_onRefusal(peer, status, why);
                });
    }
    if (!m_gate.admit(guard->key(), socket)) {
        // A refused socket is not queued, so it has to delete itself. This is connected before
        // refuse, in case that closes the socket at once.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        guard->refuse(429, QStringLiteral("Too many connections from this address are waiting to "
                                          "sign in; try again in a moment."));
        return;
    }
    // Listed before the socket is queued, because queuing announces it and onTakenByHttpServer
    // must find the guard.
    m_handedOver.append(guard);
    addPendingConnection(socket);
}

void GuardedTcpServer::onTakenByHttpServer() {
    // The exchange empties the list first, so a guard is told once; those already destroyed read
    // as null and are skipped.
    for (const QPointer<RequestGuard> &guard : std::exchange(m_handedOver, {})) {
        if (guard)
            guard->followHttpServer();
    }
}

} // namespace lexavo::server
