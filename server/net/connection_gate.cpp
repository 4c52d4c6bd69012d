/*
 * Keeps one list of waiting connections per peer address and their total in m_waiting. admit
 * checks the peer's share, then makes room under the server-wide cap; removals go through forget,
 * which keeps lists and total in step.
 */
#include "connection_gate.h"

#include "../server_limits.h"

namespace lexavo::server {

bool ConnectionGate::admit(const Key &key, QTcpSocket *socket) {
    if (waiting(key.address) >= m_limits.maxUnauthenticatedPerPeer &&
        !m_sharedPeers.contains(key.address)) {
        ++m_refused;
        return false;
    }
    // The test for more than 0 ends the loop under a cap of 0, when evictOne would have no list to
    // pick from.
    while (m_waiting > 0 && m_waiting >= m_limits.maxUnauthenticated)
        evictOne();
    m_byPeer[key.address].push_back({key, socket, ++m_admitted});
    ++m_waiting;
    return true;
}

void ConnectionGate::evictOne() {
    // The peer with the most waiting connections, the one waiting longest among equals.
    const std::list<Entry> *chosen = nullptr;
    for (const std::list<Entry> &entries : std::as_const(m_byPeer)) {
        if (!chosen || entries.size() > chosen->size() ||
            (entries.size() == chosen->size() && entries.front().order < chosen->front().order))
            chosen = &entries;
    }
    // Copied, because forget erases the entry and perhaps its whole list. It goes before abort,
    // whose disconnected signal may lead back into release.
    const Entry oldest = chosen->front();
    forget(oldest.key);
    ++m_evicted;
    if (oldest.socket)
        oldest.socket->abort();
}

void ConnectionGate::forget(const Key &key) {
    const auto peer = m_byPeer.find(key.address);
    if (peer == m_byPeer.end())
        return;
    const auto entry =
        std::find_if(peer->begin(), peer->end(), [&key](const Entry &e) { return e.key == key; });
    if (entry == peer->end())
        return;
    peer->erase(entry);
    --m_waiting;
    // evictOne calls front() on the lists, so an empty one must not stay.
    if (peer->empty())
        m_byPeer.erase(peer);
}

} // namespace lexavo::server
