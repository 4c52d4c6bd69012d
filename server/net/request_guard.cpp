/*
 * Watches the bytes of one HTTP connection as they arrive and answers a bad request itself, before
 * the HTTP server has buffered it whole. On a read, beforeHttpServer peeks at the bytes not yet
 * seen and take moves them through the stages of request line, headers and body; afterHttpServer
 * then notes what the server left, so the next peek starts at the right byte. refuse is a one-way
 * exit: later input is thrown away until the socket goes. Slot order carries this: the guard
 * connects before the HTTP server's reader, and followHttpServer is called after it.
 */
#include "request_guard.h"

#include "../server_limits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <sys/socket.h>

namespace lexavo::server {

namespace {

// Long enough for a client to read the answer to a refused upload, short enough that a client
// that keeps sending holds nothing for long.
constexpr std::chrono::seconds lingerAfterRefusal{2};

// A status without a case here goes out as "Service Unavailable", so a new status needs its own
// case.
const char *reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Service Unavailable";
    }
}

// take drops blank lines that come before a request, so m_head stays empty and onDeadline still
// sees such a connection as idle.
bool isSpaceBeforeRequest(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v';
}

// The first value of a header, the way QHttpServer reads it: names ignore case, values are
// trimmed.
struct Headers {
    QList<std::pair<QByteArray, QByteArray>> fields;
    bool malformed = false;

    // Stops at the first line with no colon or no name, such as "abc" or ": x"; fields then lacks
    // the rest, so malformed has to be checked first. "Host: a:80" splits at the first colon into
    // "host" and "a:80".
    explicit Headers(QByteArrayView lines) {
        for (QByteArrayView line : lines.toByteArray().split('\n')) {
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                malformed = true;
                return;
            }
            fields.append({line.first(colon).trimmed().toByteArray().toLower(),
                           line.sliced(colon + 1).trimmed().toByteArray()});
        }
    }
    // Names are stored in lower case and compared exactly, so `name` must be lower case too.
    // Repeated fields are kept, which lets headComplete spot conflicting lengths.
    QByteArrayList all(QByteArrayView name) const {
        QByteArrayList out;
        for (const auto &[field, value] : fields) {
            if (field == name)
                out.append(value);
        }
        return out;
    }
    QByteArray first(QByteArrayView name) const { return all(name).value(0); }
};

// Fifteen digits stay far below the largest qint64, so toLongLong cannot overflow on a text that
// passes. Signs and an empty value fail.
bool isDecimal(QByteArrayView text) {
    return !text.isEmpty() && text.size() <= 15 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

RequestGuard::RequestGuard(QTcpSocket *socket, const ServerLimits &limits, ConnectionGate &gate)
    : QObject(socket)
    , m_socket(socket)
    , m_limits(limits)
    , m_gate(gate)
    , m_key{socket->peerAddress(), socket->peerPort()} {
    // QHttpServer holds a request until it is complete; the socket never holds more than the
    // largest request this guard lets through.
    m_socket->setReadBufferSize(m_limits.maxRequestHeadBytes + m_limits.maxRequestBodyBytes + 4096);
    // Connected before the HTTP server's own reader, so this runs first on every read.
    connect(m_socket, &QTcpSocket::readyRead, this, &RequestGuard::beforeHttpServer);
    // The exchange lets just the first write of an answer start the clock. Refused is left out
    // because the write in refuse arrives here as well.
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        // The answer is on its way: the client's next request (or the close) starts its clock.
        if (std::exchange(m_awaitingAnswer, false) && m_stage != Stage::Refused)
            m_deadline.start();
    });
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(m_limits.requestTimeout);
    connect(&m_deadline, &QTimer::timeout, this, &RequestGuard::onDeadline);
    // No read restarts this timer, so head and body together must arrive within one interval;
    // sending a byte at a time gains nothing.
    m_deadline.start();
    m_linger.setSingleShot(true);
    connect(&m_linger, &QTimer::timeout, m_socket, &QTcpSocket::abort);
}

RequestGuard::~RequestGuard() {
    m_gate.release(m_key);
}

// Qt runs slots in the order they were connected. Connected before the server's reader, this one
// would count bytes the server is about to take, and new bytes would later pass as already seen.
void RequestGuard::followHttpServer() {
    connect(m_socket, &QTcpSocket::readyRead, this, &RequestGuard::afterHttpServer);
}

void RequestGuard::beforeHttpServer() {
    if (m_stage == Stage::Refused) {
        discardInput();
        return;
    }
    if (m_stage == Stage::Upgraded)
        return;
    const qint64 available = m_socket->bytesAvailable();
    // If the server left 100 bytes and 140 are there now, the last 40 are new. The minimum keeps
    // the slice below from starting past the end.
    const qint64 seen = std::min(m_unread, available);
    m_unread = available;
    // peek leaves the bytes for the HTTP server. Its array lives until the end of this statement,
    // so take must copy what it wants to keep, as it does into m_head.
    if (available > seen)
        take(QByteArrayView(m_socket->peek(available)).sliced(seen));
}

void RequestGuard::afterHttpServer() {
    m_unread = m_socket->bytesAvailable();
}

void RequestGuard::take(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        switch (m_stage) {
        case Stage::RequestLine:
            if (m_head.isEmpty()) {
                while (!bytes.isEmpty() && isSpaceBeforeRequest(bytes.front()))
                    bytes = bytes.sliced(1);
                if (bytes.isEmpty())
                    return;
            }
            [[fallthrough]];
        case Stage::Headers: {
            const qsizetype newline = bytes.indexOf('\n');
            const QByteArrayView part = newline < 0 ? bytes : bytes.first(newline + 1);
            // Checked before appending, so m_head never outgrows the limit, even on a line whose
            // end has not come yet.
            if (m_head.size() + part.size() > m_limits.maxRequestHeadBytes) {
                refuse(431, QStringLiteral("The request line and headers are larger than %1 bytes.")
                                .arg(m_limits.maxRequestHeadBytes));
                return;
            }
            m_head.append(part);
            bytes = bytes.sliced(part.size());
            if (newline < 0)
                break;
            if (m_stage == Stage::RequestLine) {
                m_stage = Stage::Headers;
                m_headersAt = m_head.size();
                break;
            }
            // The request line's own newline is not in here, so a request without headers shows up
            // as a bare "\r\n" and needs its own test.
            const QByteArrayView lines = QByteArrayView(m_head).sliced(m_headersAt);
            if (lines.endsWith("\n\r\n") || lines.endsWith("\n\n") || lines == "\r\n" ||
                lines == "\n")
                headComplete();
            break;
        }
        case Stage::Body: {
            // With 10 body bytes due and 15 at hand, 10 are counted off and the other 5 begin the
            // next request line.
            const qint64 part = std::min<qint64>(m_bodyLeft, bytes.size());
            m_bodyLeft -= part;
            bytes = bytes.sliced(part);
            if (m_bodyLeft == 0)
                requestComplete();
            break;
        }
        case Stage::Upgraded:
        case Stage::Refused:
            return;
        }
    }
}

void RequestGuard::headComplete() {
    const Headers headers(QByteArrayView(m_head).sliced(m_headersAt));
    if (headers.malformed) {
        refuse(400, QStringLiteral("A header line has no name."));
        return;
    }
    // A chunked body announces no total size, so it could not be measured against the limit before
    // it arrives.
    if (!headers.all("transfer-encoding").isEmpty()) {
        refuse(411, QStringLiteral("Send the body with a Content-Length header."));
        return;
    }
    const QByteArrayList lengths = headers.all("content-length");
    qint64 length = 0;
    if (!lengths.isEmpty()) {
        // A repeated length passes if its text is identical: "5" twice is accepted, "5" with "05"
        // gets 400. Otherwise guard and server might disagree on where the next request starts.
        if (!isDecimal(lengths.first()) || lengths.count(lengths.first()) != lengths.size()) {
            refuse(400, QStringLiteral("Content-Length must be one decimal number."));
            return;
        }
        length = lengths.first().toLongLong();
    }
    if (length > m_limits.maxRequestBodyBytes) {
        refuse(413, QStringLiteral("The request body is larger than %1 bytes.")
                        .arg(m_limits.maxRequestBodyBytes));
        return;
    }
    const bool upgrade = headers.first("connection").toLower().contains("upgrade") &&
                         headers.first("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
    if (upgrade && length > 0) {
        refuse(400, QStringLiteral("A socket upgrade has no body."));
        return;
    }
    if (upgrade) {
        // The transcription session keeps its own deadlines from here on.
        m_stage = Stage::Upgraded;
        m_deadline.stop();
        // Also drops the bytesWritten handler, so no later write can restart the clock.
        disconnect(m_socket, nullptr, this, nullptr);
        return;
    }
    m_bodyLeft = length;
    m_stage = Stage::Body;
    if (m_bodyLeft == 0)
        requestComplete();
}

void RequestGuard::requestComplete() {
    m_stage = Stage::RequestLine;
    m_head.clear();
    m_headersAt = 0;
    // The server's turn: no clock runs while a route works on the answer.
    m_awaitingAnswer = true;
    m_deadline.stop();
}

void RequestGuard::onDeadline() {
    // Nothing of a request has arrived, so there is nothing to answer with a 408.
    if (m_stage == Stage::RequestLine && m_head.isEmpty()) {
        m_socket->disconnectFromHost(); // an idle kept-alive connection
        return;
    }
    refuse(408, QStringLiteral("The request did not arrive within %1 ms.")
                    .arg(m_limits.requestTimeout.count()));
}

void RequestGuard::refuse(int status, const QString &text) {
    if (m_stage == Stage::Refused)
        return;
    // Set before anything is written: flush can emit bytesWritten, and this stage keeps the
    // constructor's handler from starting m_deadline again.
    m_stage = Stage::Refused;
    m_deadline.stop();
    discardInput();
    emit refused(status, text);
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("detail"), text}}).toJson(QJsonDocument::Compact);
    m_socket->write(
        QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status) + ' ' + reasonPhrase(status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body);
    // Closing with unread input resets the connection, which can destroy the answer before the
    // client reads it: half-close once it is sent, and discard what still comes for a moment.
    const auto halfClose = [socket = m_socket] {
        // Shutting down with bytes still queued would cut the answer short. A descriptor of -1
        // means the socket is already closed.
        if (socket->bytesToWrite() == 0 && socket->socketDescriptor() >= 0)
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, halfClose);
    m_socket->flush();
    halfClose();
    m_linger.start(lingerAfterRefusal);
}

void RequestGuard::discardInput() {
    // Whatever the HTTP server kept of an unfinished request is let go as well.
    if (m_socket->isTransactionStarted())
        m_socket->commitTransaction();
    // Follows the commit because a transaction keeps skipped bytes for a possible rollback, and
    // they would go on using memory.
    m_socket->skip(m_socket->bytesAvailable());
    m_unread = 0;
}

} // namespace lexavo::server
