#include "flood_client.h"

#include <QtEndian>

namespace {

// Each oversized attempt sends at most this much of what it announced.
constexpr qint64 maxStreamed = 16 * 1024 * 1024;
const QByteArray filler(64 * 1024, 'x');

QByteArray frameHeader(quint8 opcode, quint64 length) {
    QByteArray header;
    header.append(char(0x80 | opcode));
    header.append(char(0x80 | 127));
    for (int shift = 56; shift >= 0; shift -= 8)
        header.append(char((length >> shift) & 0xFF));
    header.append(4, '\0'); // a zero mask
    return header;
}

} // namespace

FloodClient::FloodClient(Kind kind, QHostAddress from, const FloodSettings &settings)
    : m_kind(kind)
    , m_from(std::move(from))
    , m_settings(settings) {
    m_drip.setInterval(1000);
    connect(&m_drip, &QTimer::timeout, this, [this] {
        if (isOpen())
            m_socket->write("X");
    });
}

void FloodClient::open() {
    m_received.clear();
    m_upgraded = false;
    m_streamed = 0;
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->bind(m_from, 0);
    connect(m_socket.get(), &QTcpSocket::connected, this, &FloodClient::onConnected);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &FloodClient::onReadyRead);
    connect(m_socket.get(), &QTcpSocket::bytesWritten, this, &FloodClient::pump);
    connect(m_socket.get(), &QTcpSocket::disconnected, this, &FloodClient::onEnded);
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
            onEnded();
    });
    m_socket->connectToHost(QHostAddress::LocalHost, m_settings.port);
}

void FloodClient::onConnected() {
    switch (m_kind) {
    case Kind::Idle:
        break;
    case Kind::Slowloris:
        m_socket->write("POST /api/translate/ HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        m_drip.start();
        break;
    case Kind::OversizedFrame:
        m_socket->write("GET /ws/transcribe/ HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n");
        break;
    case Kind::OversizedBody:
        m_socket->write("POST /api/translate/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Content-Type: application/json\r\nContent-Length: 209715200\r\n\r\n");
        pump();
        break;
    }
}

void FloodClient::onReadyRead() {
    m_received += m_socket->read(4096 - std::min<qsizetype>(4096, m_received.size()));
    m_socket->readAll(); // what is beyond the first few kB tells nothing more
    if (m_kind == Kind::OversizedFrame && !m_upgraded && m_received.startsWith("HTTP/1.1 101") &&
        m_received.contains("\r\n\r\n")) {
        m_upgraded = true;
        m_received.remove(0, m_received.indexOf("\r\n\r\n") + 4);
        m_socket->write(frameHeader(0x2, quint64(1) << 30));
        pump();
    }
}

void FloodClient::pump() {
    const bool streaming =
        m_kind == Kind::OversizedBody || (m_kind == Kind::OversizedFrame && m_upgraded);
    while (streaming && isOpen() && m_streamed < maxStreamed &&
           m_socket->bytesToWrite() < 4 * filler.size()) {
        m_socket->write(filler);
        m_streamed += filler.size();
    }
}

QString FloodClient::outcome() const {
    if (m_received.startsWith("HTTP/1.1 ")) {
        const QByteArray status = m_received.mid(9, 3);
        if (status != "101")
            return QStringLiteral("HTTP %1").arg(QString::fromLatin1(status));
    }
    // A close frame from the server: 0x88, a length under 126, then the code.
    const qsizetype close = m_received.indexOf('\x88');
    if (close >= 0 && m_received.size() >= close + 4)
        return QStringLiteral("close %1")
            .arg(qFromBigEndian<quint16>(m_received.constData() + close + 2));
    return QStringLiteral("closed without a word");
}

void FloodClient::onEnded() {
    if (!m_socket)
        return;
    m_drip.stop();
    ++m_outcomes[outcome()];
    // The socket is still emitting; it goes once that is over, and tells this nothing more.
    m_socket->disconnect(this);
    m_socket.release()->deleteLater();
    if (m_settings.sustain) {
        ++m_reopened;
        QTimer::singleShot(0, this, &FloodClient::open);
    }
}
