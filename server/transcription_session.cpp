/*
 * Runs one client's transcription socket from the first message to the log line. The stage moves
 * from AwaitingAuth through Verifying and AwaitingAck to Acknowledged, and to Closed once the
 * socket has disconnected. Client messages arrive in onText and onBinary and are passed to the
 * recogniser, which gets this session in begin() and answers through it. Refusals send an error
 * and close the socket, but the final bookkeeping waits for onDisconnected. The per-user session
 * counts are shared through the context, so each count taken must be given back exactly once.
 */
#include "transcription_session.h"

#include "event_journal.h"
#include "ops/access_log.h"
#include "ops/server_metrics.h"
#include "server_limits.h"
#include "server_log.h"
#include "token_verifier.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace lexavo::server {

namespace {

constexpr qsizetype wavHeaderSize = 44;
// An odd text is recorded only in part: enough to see what it was.
constexpr qsizetype recordedTextChars = 512;
// A client that stops reading: its tokens pile up here until this much, then it is dropped.
constexpr qint64 maxUnsentBytes = 1024 * 1024;
// After the closing frame, the client has this long to let the connection go.
constexpr std::chrono::seconds closeGrace{2};

// For anything but a JSON object ok is false and the result is empty, so callers can still look up
// keys in it.
QJsonObject parseObject(const QByteArray &utf8, bool *ok) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &error);
    *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

} // namespace

// The key is read from m_socket, as the parameter is empty once moved from. Peer address and port
// are copied now, so the gate and the log line do not depend on the socket still being connected.
TranscriptionSession::TranscriptionSession(std::unique_ptr<QWebSocket> socket, int connection,
                                           const SessionContext &context, QObject *parent)
    : QObject(parent)
    , m_socket(std::move(socket))
    , m_connection(connection)
    , m_context(context)
    , m_key{m_socket->peerAddress(), m_socket->peerPort()} {
    m_clock.start();
    const ServerLimits &limits = m_context.limits;
    // Refused from the frame header on, before the payload is read.
    m_socket->setMaxAllowedIncomingFrameSize(quint64(limits.maxSocketMessageBytes()));
    // Limited as well as the frame, since a message may be split over many small frames.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(limits.maxSocketMessageBytes()));
    // A frame is read once it is whole: the buffer must hold the largest, and need not more.
    m_socket->setReadBufferSize(limits.maxSocketMessageBytes() + 1024);

    m_context.journal.noteConnection(connection);
    m_context.journal.record(connection, QStringLiteral("open"),
                             {{QStringLiteral("path"), m_socket->requestUrl().path()}});
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &TranscriptionSession::onText);
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this,
            &TranscriptionSession::onBinary);
    connect(m_socket.get(), &QWebSocket::disconnected, this, &TranscriptionSession::onDisconnected);
    // Any frame, even part of a message, shows the client is there.
    connect(m_socket.get(), &QWebSocket::textFrameReceived, this,
            [this](const QString &frame, bool) { heard(frame.size()); });
    connect(m_socket.get(), &QWebSocket::binaryFrameReceived, this,
            [this](const QByteArray &frame, bool) { heard(frame.size()); });

    m_authDeadline.setSingleShot(true);
    connect(&m_authDeadline, &QTimer::timeout, this, [this] {
        refuse(QStringLiteral("No auth message within %1 ms.")
                   .arg(m_context.limits.authTimeout.count()));
    });
    // Started whenever the socket begins to close and stopped by onDisconnected. If the client
    // does not finish the closing handshake in time, abort() ends the connection.
    m_closing.setSingleShot(true);
    connect(&m_closing, &QTimer::timeout, m_socket.get(), &QWebSocket::abort);
    connect(m_socket.get(), &QWebSocket::aboutToClose, this,
            [this] { m_closing.start(closeGrace); });
    // Only prepared here; handleAuth starts it. Until then the auth deadline limits the wait.
    m_idle.setSingleShot(true);
    m_idle.setInterval(limits.sessionIdleTimeout);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        refuse(QStringLiteral("Nothing received for %1 ms.")
                   .arg(m_context.limits.sessionIdleTimeout.count()));
    });

    if (m_socket->requestUrl().path() != QLatin1String("/ws/transcribe/"))
        refuse(QStringLiteral("Unknown socket path."));
    else
        m_authDeadline.start(limits.authTimeout);
}

void TranscriptionSession::heard(qint64 bytes) {
    m_bytesIn += bytes;
    // Restarted only while running: frames before the auth message must not start it, and frames
    // after a refusal must not revive it.
    if (m_idle.isActive())
        m_idle.start();
}

void TranscriptionSession::uncount() {
    // Both onDisconnected and the destructor come here; the exchange lets only the first give the
    // count back. A session refused before it was counted changes nothing.
    if (!std::exchange(m_counted, false))
        return;
    m_context.metrics.sessionClosed();
    // The entry goes at zero, so the map holds only users with open sessions.
    if (--m_context.userSessions[m_user] <= 0)
        m_context.userSessions.remove(m_user);
}

TranscriptionSession::~TranscriptionSession() {
    uncount();
    // The recogniser may still hold timers that reach the sink; it goes first.
    m_recogniser.reset();
    // Destroying the socket may still emit signals, which must not reach a session that is half
    // gone.
    if (m_socket)
        m_socket->disconnect(this);
}

void TranscriptionSession::onText(const QString &message) {
    if (m_stage == Stage::Closed)
        return;
    // The limit is in UTF-8 bytes, while QString counts UTF-16 units: 1000 times "é" is 1000 units
    // but 2000 bytes.
    const QByteArray utf8 = message.toUtf8();
    if (utf8.size() > m_context.limits.maxTextMessageBytes) {
        refuse(QStringLiteral("Text messages are limited to %1 bytes.")
                   .arg(m_context.limits.maxTextMessageBytes),
               int(QWebSocketProtocol::CloseCodeTooMuchData));
        return;
    }
    bool ok = false;
    const QJsonObject object = parseObject(utf8, &ok);
    const QString type = object.value(QStringLiteral("type")).toString();
    EventJournal &journal = m_context.journal;
    // Applies to the first message only. A later auth message falls through to the plain text
    // branch and is recorded without its secrets.
    if (m_stage == Stage::AwaitingAuth) {
        if (ok && type == QLatin1String("auth"))
            handleAuth(object);
        else
            refuse(QStringLiteral("The first message must be the auth message."));
        return;
    }
    if (ok && type == QLatin1String("ping")) {
        journal.record(m_connection, QStringLiteral("ping"));
    } else if (ok && type == QLatin1String("config")) {
        journal.record(m_connection, QStringLiteral("config"),
                       {{QStringLiteral("message"), EventJournal::withoutSecrets(object)}});
        m_expectHeader = true;
        // The recogniser is created in onVerified; before that a config is only recorded.
        if (m_recogniser)
            m_recogniser->configure(object);
    } else if (ok) {
        journal.record(m_connection, QStringLiteral("text"),
                       {{QStringLiteral("message"), EventJournal::withoutSecrets(object)}});
    } else {
        journal.record(m_connection, QStringLiteral("text"),
                       {{QStringLiteral("message"), message.left(recordedTextChars)},
                        {QStringLiteral("bytes"), utf8.size()}});
    }
}

void TranscriptionSession::onBinary(const QByteArray &frame) {
    if (m_stage == Stage::Closed)
        return;
    if (m_stage == Stage::AwaitingAuth || m_stage == Stage::Verifying) {
        refuse(QStringLiteral("Audio before authentication."));
        return;
    }
    if (frame.size() > m_context.limits.maxAudioFrameBytes) {
        refuse(QStringLiteral("Audio frames are limited to %1 bytes.")
                   .arg(m_context.limits.maxAudioFrameBytes),
               int(QWebSocketProtocol::CloseCodeTooMuchData));
        return;
    }
    EventJournal &journal = m_context.journal;
    m_audioBytes += frame.size();
    // An empty frame is the client's end-of-audio mark, not a piece of audio.
    if (frame.isEmpty()) {
        journal.record(m_connection, QStringLiteral("end_of_audio"));
        if (m_recogniser)
            m_recogniser->endOfAudio();
        return;
    }
    // A header is looked for only after a config, and the first match ends the search. All three
    // conditions are needed, because a piece of audio may also be 44 bytes long.
    if (m_expectHeader && frame.size() == wavHeaderSize && frame.startsWith("RIFF")) {
        m_expectHeader = false;
        journal.record(m_connection, QStringLiteral("wav_header"),
                       {{QStringLiteral("hex"), QString::fromLatin1(frame.toHex())}});
        return;
    }
    journal.record(m_connection, QStringLiteral("audio"),
                   {{QStringLiteral("bytes"), frame.size()},
                    {QStringLiteral("acknowledged"), m_stage == Stage::Acknowledged}});
    // Audio that arrives before the acknowledgement is recorded with acknowledged false and not
    // passed on.
    if (m_recogniser && m_stage == Stage::Acknowledged)
        m_recogniser->audio(frame);
}

void TranscriptionSession::onDisconnected() {
    m_authDeadline.stop();
    m_idle.stop();
    m_closing.stop();
    uncount();
    // Guards against a second signal, so a session gets one close record and one log line.
    if (m_stage != Stage::Closed) {
        m_stage = Stage::Closed;
        m_context.journal.record(m_connection, QStringLiteral("close"),
                                 {{QStringLiteral("code"), int(m_socket->closeCode())},
                                  {QStringLiteral("reason"), m_socket->closeReason()}});
        writeLogLine();
    }
    // The recogniser may be the caller (an abrupt close it asked for); it dies with this session.
    emit finished();
}

void TranscriptionSession::handleAuth(const QJsonObject &message) {
    m_authDeadline.stop();
    m_idle.start();
    // Stage and record must be set before verifyAsync, which may answer within the call;
    // onVerified ignores an answer in any other stage.
    m_stage = Stage::Verifying;
    // Tokens are credentials: the record shows the message with a marker in the token's place.
    m_authRecord = {{QStringLiteral("message"), EventJournal::withoutSecrets(message)}};
    // Verification may wait for a key fetch; the socket can close meanwhile.
    const QPointer<TranscriptionSession> alive(this);
    // A missing token, or one that is not a string, is passed on as an empty text.
    m_context.verifier.verifyAsync(message.value(QStringLiteral("token")).toString(),
                                   [alive](std::optional<QString> identity) {
                                       if (alive)
                                           alive->onVerified(identity);
                                   });
}

void TranscriptionSession::onVerified(const std::optional<QString> &identity) {
    // The socket may have closed while the verification was pending.
    if (m_stage != Stage::Verifying)
        return;
    if (!identity) {
        m_context.metrics.tokenRefused();
        m_context.journal.record(m_connection, QStringLiteral("auth_refused"), m_authRecord);
        qCInfo(lcServer) << "session refused: the ID token did not verify";
        refuse(QStringLiteral("Invalid ID token."));
        return;
    }
    m_context.gate.authenticated(m_key);
    m_user = *identity;
    // value() gives 0 for an unknown user without adding an entry. With a limit of 3 and 3
    // sessions open, the fourth is refused.
    if (m_context.userSessions.value(m_user) >= m_context.limits.maxSessionsPerUser) {
        m_context.journal.record(m_connection, QStringLiteral("auth_refused"), m_authRecord);
        qCInfo(lcServer) << "session refused: the account has"
                         << m_context.limits.maxSessionsPerUser << "sessions open";
        refuse(QStringLiteral("This account already has %1 sessions open.")
                   .arg(m_context.limits.maxSessionsPerUser));
        return;
    }
    ++m_context.userSessions[m_user];
    m_context.journal.record(m_connection, QStringLiteral("auth"), m_authRecord);
    m_context.metrics.sessionOpened();
    // From here uncount() owes the decrement. This and the stage come before begin(), because the
    // recogniser may acknowledge or abort from within it, and a later assignment would undo the
    // new stage.
    m_counted = true;
    m_stage = Stage::AwaitingAck;
    m_recogniser = m_context.recognisers.create(m_connection);
    m_recogniser->begin(*this);
}

void TranscriptionSession::shutDown(const QString &why) {
    refuse(why, int(QWebSocketProtocol::CloseCodeGoingAway));
}

void TranscriptionSession::writeLogLine() {
    // The audio length assumes 32000 bytes a second, so 960000 bytes are logged as 30 seconds. The
    // WAV header is included in the byte count.
    QJsonObject line{
        {QStringLiteral("event"), QStringLiteral("session")},
        {QStringLiteral("connection"), m_connection},
        {QStringLiteral("peer"), m_key.address.toString()},
        {QStringLiteral("duration_ms"), m_clock.elapsed()},
        {QStringLiteral("bytes_in"), m_bytesIn},
        {QStringLiteral("bytes_out"), m_bytesOut},
        {QStringLiteral("audio_seconds"), double(m_audioBytes) / 32000.0},
        {QStringLiteral("close_code"), int(m_socket->closeCode())},
        {QStringLiteral("outcome"), m_refusal.isEmpty() ? QStringLiteral("closed") : m_refusal}};
    // Absent when the session ended before its token was verified.
    if (!m_user.isEmpty())
        line.insert(QStringLiteral("user"), m_user);
    m_context.accessLog.write(line);
}

void TranscriptionSession::refuse(const QString &why, int code) {
    // The first reason is kept for the log, even if another refusal follows before the socket is
    // gone.
    if (m_refusal.isEmpty())
        m_refusal = why;
    m_authDeadline.stop();
    m_idle.stop();
    // Sent before closing, since no message can follow the closing frame.
    sendText(
        QJsonDocument(QJsonObject{{QStringLiteral("error"), why}}).toJson(QJsonDocument::Compact));
    close(code, why);
}

void TranscriptionSession::acknowledge(const QJsonObject &message) {
    if (m_stage == Stage::Closed)
        return;
    // From here on onBinary passes audio to the recogniser.
    m_stage = Stage::Acknowledged;
    sendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void TranscriptionSession::sendText(const QByteArray &frame) {
    if (m_stage != Stage::Closed && keepsUp()) {
        m_bytesOut += frame.size();
        m_socket->sendTextMessage(QString::fromUtf8(frame));
    }
}

void TranscriptionSession::sendBinary(const QByteArray &frame) {
    if (m_stage != Stage::Closed && keepsUp()) {
        m_bytesOut += frame.size();
        m_socket->sendBinaryMessage(frame);
    }
}

// Tests what is already queued, not the new frame, so the queue can pass the limit by one frame.
// It aborts rather than closes, because a closing frame would wait behind data the client is not
// reading.
bool TranscriptionSession::keepsUp() {
    if (m_socket->bytesToWrite() <= maxUnsentBytes)
        return true;
    m_socket->abort();
    return false;
}

void TranscriptionSession::close(int code, const QString &reason) {
    // The log line says how a session failed, not that it closed.
    if (code != QWebSocketProtocol::CloseCodeNormal && m_refusal.isEmpty())
        m_refusal = reason;
    // The stage stays as it is until the socket reports the disconnect, so onDisconnected can
    // still write the close record.
    if (m_stage != Stage::Closed)
        m_socket->close(QWebSocketProtocol::CloseCode(code), reason);
}

// Drops the connection without a closing frame. No reason is noted, so the log line says "closed"
// unless one was set earlier.
void TranscriptionSession::abort() {
    if (m_stage != Stage::Closed)
        m_socket->abort();
}

} // namespace lexavo::server
