#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpSocket>
#include <list>

namespace lexavo::server {

struct ServerLimits;

/// Keeps count of the connections whose client has not authenticated, server-wide and per peer
/// address, so that a flood of idle sockets cannot crowd out real users: a peer over its share
/// is refused, and when the server-wide cap is reached the oldest connection of the peer with
/// the most waiting gives way (a real user has one or two; a flood, many).
class ConnectionGate {
public:
    struct Key {
        QHostAddress address;
        quint16 port = 0;
        bool operator==(const Key &) const = default;
    };

    explicit ConnectionGate(const ServerLimits &limits)
        : m_limits(limits) {}

    /// Peers whose connections are many users' (a TLS-terminating proxy): no per-peer share for
    /// them; the proxy limits its own clients.
    void setSharedPeers(QList<QHostAddress> peers) { m_sharedPeers = std::move(peers); }

    /// Registers a new connection as waiting. False (and nothing registered) when its peer
    /// already has as many waiting connections as it may.
    bool admit(const Key &key, QTcpSocket *socket);
    /// The client on this connection has authenticated; it no longer counts.
    void authenticated(const Key &key) { forget(key); }
    /// The connection is gone.
    void release(const Key &key) { forget(key); }

    int waiting() const { return m_waiting; }
    int waiting(const QHostAddress &peer) const { return int(m_byPeer.value(peer).size()); }
    quint64 refused() const { return m_refused; }
    quint64 evicted() const { return m_evicted; }

private:
    struct Entry {
        Key key;
        QPointer<QTcpSocket> socket;
        quint64 order = 0;
    };
    void forget(const Key &key);
    void evictOne();

    const ServerLimits &m_limits;
    QHash<QHostAddress, std::list<Entry>> m_byPeer; ///< each peer's oldest first
    QList<QHostAddress> m_sharedPeers;
    int m_waiting = 0;
    quint64 m_admitted = 0;
    quint64 m_refused = 0;
    quint64 m_evicted = 0;
};

inline size_t qHash(const ConnectionGate::Key &key, size_t seed = 0) {
    return qHashMulti(seed, key.address, key.port);
}

} // namespace lexavo::server
