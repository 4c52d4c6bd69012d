#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <optional>
#include <sys/types.h>

namespace lexavo {

/// One end of a TCP connection on this machine.
struct TcpEnd {
    QHostAddress address;
    quint16 port = 0;
};

/// Who owns the TCP sockets of this machine, from the kernel's tables (/proc/net/tcp and
/// /proc/net/tcp6 on Linux). Another local account can listen on any free loopback port or
/// connect to ours; this tells its sockets from our own.
namespace socket_owner {

/// The user owning the socket at the other end of the connection `local` - `peer`: the one
/// whose own end is `peer` and whose remote end is `local`. Nothing when the connection is
/// not in the tables (it closed) or the tables cannot be read.
std::optional<uid_t> ofPeer(const TcpEnd &local, const TcpEnd &peer);

/// The same, found in the text of one such table.
std::optional<uid_t> ofPeerIn(QByteArrayView table, const TcpEnd &local, const TcpEnd &peer);

} // namespace socket_owner
} // namespace lexavo
