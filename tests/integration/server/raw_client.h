#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <optional>

// A client that writes raw HTTP and WebSocket bytes, including what no real client would send.
// Large payloads are produced a piece at a time, so the client itself holds next to nothing and
// the memory a probe costs is the server's.
class RawClient {
public:
    enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8 };

    struct ServerFrame {
        quint8 opcode = 0;
        QByteArray payload;
    };

    explicit RawClient(quint16 port, const QHostAddress &from = QHostAddress::LocalHost) {
        if (from != QHostAddress::LocalHost)
            m_socket.bind(from, 0);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        QObject::connect(&m_socket, &QTcpSocket::readyRead,
                         [this] { m_received += m_socket.readAll(); });
    }

    bool connected(int ms = 5000) {
        return QTest::qWaitFor([this] { return isOpen(); }, ms);
    }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool closed(int ms = 5000) {
        return QTest::qWaitFor(
            [this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    const QByteArray &received() const { return m_received; }
    QTcpSocket &socket() { return m_socket; }

    /// Writes `total` filler bytes while the server keeps the connection, as fast as it reads
    /// them; stops early once the server has closed or written a close frame. Returns how many
    /// bytes were written.
    qint64 stream(qint64 total, int timeoutMs = 20000) {
        static const QByteArray piece(64 * 1024, 'x');
        qint64 written = 0;
        QElapsedTimer clock;
        clock.start();
        while (written < total && isOpen() && !closeFrame() && clock.elapsed() < timeoutMs) {
            if (m_socket.bytesToWrite() > 4 * piece.size()) {
                QTest::qWait(1);
                continue;
            }
            const qint64 part = std::min<qint64>(piece.size(), total - written);
            m_socket.write(piece.constData(), part);
            written += part;
            QCoreApplication::processEvents();
        }
        return written;
    }

    // --- HTTP

    /// The status of the first answer, once its head has arrived.
    int httpStatus(int ms = 5000) {
        if (!QTest::qWaitFor([this] { return m_received.contains("\r\n\r\n") || !isOpen(); }, ms))
            return 0;
        const QList<QByteArray> words = m_received.left(m_received.indexOf('\r')).split(' ');
        return words.size() > 1 ? words[1].toInt() : 0;
    }
    QByteArray httpBody() const { return m_received.mid(m_received.indexOf("\r\n\r\n") + 4); }

    // --- WebSocket

    bool upgrade(const QByteArray &path = "/ws/transcribe/") {
        if (!connected())
            return false;
        send("GET " + path +
             " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        if (!QTest::qWaitFor([this] { return m_received.contains("\r\n\r\n"); }, 5000) ||
            !m_received.startsWith("HTTP/1.1 101"))
            return false;
        m_received.remove(0, m_received.indexOf("\r\n\r\n") + 4);
        return true;
    }

    /// A frame header as a client sends it (masked, with a zero key so that the payload goes
    /// out as it stands); the payload follows separately.
    void sendFrameHeader(quint8 opcode, quint64 length, bool final = true) {
        QByteArray header;
        header.append(char((final ? 0x80 : 0x00) | opcode));
        if (length < 126) {
            header.append(char(0x80 | length));
        } else if (length <= 0xFFFF) {
            header.append(char(0x80 | 126));
            header.append(char(length >> 8)).append(char(length & 0xFF));
        } else {
            header.append(char(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                header.append(char((length >> shift) & 0xFF));
        }
        header.append(4, '\0');
        send(header);
    }
    void sendFrame(quint8 opcode, const QByteArray &payload, bool final = true) {
        sendFrameHeader(opcode, quint64(payload.size()), final);
        send(payload);
    }
    void sendText(const QByteArray &json) { sendFrame(Text, json); }

    /// Frames the server has sent so far.
    QList<ServerFrame> frames() const {
        QList<ServerFrame> out;
        qsizetype at = 0;
        while (m_received.size() - at >= 2) {
            const auto byte = [&](qsizetype i) { return quint8(m_received[at + i]); };
            quint64 length = byte(1) & 0x7F;
            qsizetype headerSize = 2;
            if (length == 126) {
                headerSize = 4;
                if (m_received.size() - at < headerSize)
                    break;
                length = (quint64(byte(2)) << 8) | byte(3);
            } else if (length == 127) {
                headerSize = 10;
                if (m_received.size() - at < headerSize)
                    break;
                length = 0;
                for (int i = 0; i < 8; ++i)
                    length = (length << 8) | byte(2 + i);
            }
            if (quint64(m_received.size() - at - headerSize) < length)
                break;
            out.append(
                {quint8(byte(0) & 0x0F), m_received.mid(at + headerSize, qsizetype(length))});
            at += headerSize + qsizetype(length);
        }
        return out;
    }
    /// The close frame's code and reason, once one has arrived.
    std::optional<std::pair<int, QString>> closeFrame() const {
        for (const ServerFrame &frame : frames()) {
            if (frame.opcode == Close && frame.payload.size() >= 2)
                return std::pair(int(qFromBigEndian<quint16>(frame.payload.constData())),
                                 QString::fromUtf8(frame.payload.mid(2)));
        }
        return std::nullopt;
    }
    QStringList texts() const {
        QStringList out;
        for (const ServerFrame &frame : frames()) {
            if (frame.opcode == Text)
                out.append(QString::fromUtf8(frame.payload));
        }
        return out;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
