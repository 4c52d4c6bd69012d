#include "socket_owner.h"

#include <QFile>
#include <cstring>

namespace lexavo::socket_owner {

namespace {

// The tables print each 32-bit word of an address as the hexadecimal of the word as it lies in
// memory, so the bytes come back by storing the number in this machine's order.
std::optional<QHostAddress> parseAddress(QByteArrayView hex) {
    if (hex.size() != 8 && hex.size() != 32)
        return std::nullopt;
    quint8 bytes[16] = {};
    for (qsizetype word = 0; word < hex.size() / 8; ++word) {
        bool ok = false;
        const quint32 value = hex.sliced(word * 8, 8).toByteArray().toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        std::memcpy(bytes + word * 4, &value, 4);
    }
    if (hex.size() == 8)
        return QHostAddress(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 |
                            quint32(bytes[2]) << 8 | quint32(bytes[3]));
    return QHostAddress(bytes);
}

// "0100007F:1F90" against an end; an IPv4 peer also matches its IPv6-mapped form.
bool matches(QByteArrayView field, const TcpEnd &end) {
    const qsizetype colon = field.indexOf(':');
    if (colon < 0)
        return false;
    bool ok = false;
    const uint port = field.sliced(colon + 1).toByteArray().toUInt(&ok, 16);
    if (!ok || port != end.port)
        return false;
    const std::optional<QHostAddress> address = parseAddress(field.first(colon));
    return address && address->isEqual(end.address, QHostAddress::TolerantConversion);
}

} // namespace

std::optional<uid_t> ofPeerIn(QByteArrayView table, const TcpEnd &local, const TcpEnd &peer) {
    // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ..."
    for (const QByteArray &line : table.toByteArray().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || !fields.at(0).endsWith(':'))
            continue;
        if (!matches(fields.at(1), peer) || !matches(fields.at(2), local))
            continue;
        bool ok = false;
        const uint uid = fields.at(7).toUInt(&ok);
        if (ok)
            return uid_t(uid);
    }
    return std::nullopt;
}

std::optional<uid_t> ofPeer(const TcpEnd &local, const TcpEnd &peer) {
    for (const char *path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(path));
        // A sequential file: readAll reads until its end, whatever its size says.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const std::optional<uid_t> owner = ofPeerIn(file.readAll(), local, peer))
            return owner;
    }
    return std::nullopt;
}

} // namespace lexavo::socket_owner
