#include "connection_gate.h"

#include "../server_limits.h"

namespace lexavo::server {

bool ConnectionGate::admit(const Key &key, QTcpSocket *socket) {
    if (m_perPeer.value(key.address) >= m_limits.maxUnauthenticatedPerPeer) {
        ++m_refused;
        return false;
    }
    while (!m_waiting.empty() && waiting() >= m_limits.maxUnauthenticated) {
        // The oldest has had the longest to authenticate; a real client needs a moment.
        const QPointer<QTcpSocket> oldest = m_waiting.front().socket;
        forget(m_waiting.front().key);
        ++m_evicted;
        if (oldest)
            oldest->abort();
    }
    m_waiting.push_back({key, socket});
    m_index.insert(key, std::prev(m_waiting.end()));
    ++m_perPeer[key.address];
    return true;
}

void ConnectionGate::forget(const Key &key) {
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return;
    m_waiting.erase(*found);
    m_index.erase(found);
    const auto peer = m_perPeer.find(key.address);
    if (peer != m_perPeer.end() && --*peer <= 0)
        m_perPeer.erase(peer);
}

} // namespace lexavo::server
