#include "transcription_session.h"

#include "session_recorder.h"
#include "token_verifier.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace lexavo::server {

namespace {

constexpr qsizetype wavHeaderSize = 44;

QJsonObject parseObject(const QString &text, bool *ok) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

} // namespace

TranscriptionSession::TranscriptionSession(std::unique_ptr<QWebSocket> socket, int connection,
                                           const TokenVerifier &verifier,
                                           RecogniserFactory &recognisers,
                                           SessionRecorder &recorder, QObject *parent)
    : QObject(parent)
    , m_socket(std::move(socket))
    , m_connection(connection)
    , m_verifier(verifier)
    , m_recognisers(recognisers)
    , m_recorder(recorder) {
    m_recorder.noteConnection(connection);
    m_recorder.record(connection, QStringLiteral("open"),
                      {{QStringLiteral("path"), m_socket->requestUrl().path()}});
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &TranscriptionSession::onText);
    connect(m_socket.get(), &QWebSocket::binaryMessageReceived, this,
            &TranscriptionSession::onBinary);
    connect(m_socket.get(), &QWebSocket::disconnected, this, &TranscriptionSession::onDisconnected);
    if (m_socket->requestUrl().path() != QLatin1String("/ws/transcribe/"))
        refuse(QStringLiteral("Unknown socket path."));
}

TranscriptionSession::~TranscriptionSession() {
    // The recogniser may still hold timers that reach the sink; it goes first.
    m_recogniser.reset();
    if (m_socket)
        m_socket->disconnect(this);
}

void TranscriptionSession::onText(const QString &message) {
    if (m_stage == Stage::Closed)
        return;
    bool ok = false;
    const QJsonObject object = parseObject(message, &ok);
    const QString type = object.value(QStringLiteral("type")).toString();
    if (m_stage == Stage::AwaitingAuth) {
        if (ok && type == QLatin1String("auth"))
            handleAuth(object);
        else
            refuse(QStringLiteral("The first message must be the auth message."));
        return;
    }
    if (ok && type == QLatin1String("ping")) {
        m_recorder.record(m_connection, QStringLiteral("ping"));
    } else if (ok && type == QLatin1String("config")) {
        m_recorder.record(m_connection, QStringLiteral("config"),
                          {{QStringLiteral("message"), object}});
        m_expectHeader = true;
        if (m_recogniser)
            m_recogniser->configure(object);
    } else {
        m_recorder.record(m_connection, QStringLiteral("text"),
                          {{QStringLiteral("message"), message}});
    }
}

void TranscriptionSession::onBinary(const QByteArray &frame) {
    if (m_stage == Stage::Closed)
        return;
    if (frame.isEmpty()) {
        m_recorder.record(m_connection, QStringLiteral("end_of_audio"));
        if (m_recogniser)
            m_recogniser->endOfAudio();
        return;
    }
    if (m_expectHeader && frame.size() == wavHeaderSize && frame.startsWith("RIFF")) {
        m_expectHeader = false;
        m_recorder.record(m_connection, QStringLiteral("wav_header"),
                          {{QStringLiteral("hex"), QString::fromLatin1(frame.toHex())}});
        return;
    }
    m_recorder.record(m_connection, QStringLiteral("audio"),
                      {{QStringLiteral("bytes"), frame.size()},
                       {QStringLiteral("acknowledged"), m_stage == Stage::Acknowledged}});
    if (m_recogniser && m_stage == Stage::Acknowledged)
        m_recogniser->audio(frame);
}

void TranscriptionSession::onDisconnected() {
    if (m_stage != Stage::Closed) {
        m_stage = Stage::Closed;
        m_recorder.record(m_connection, QStringLiteral("close"),
                          {{QStringLiteral("code"), int(m_socket->closeCode())},
                           {QStringLiteral("reason"), m_socket->closeReason()}});
    }
    // The recogniser may be the caller (an abrupt close it asked for); it dies with this session.
    emit finished();
}

void TranscriptionSession::handleAuth(const QJsonObject &message) {
    const QString token = message.value(QStringLiteral("token")).toString();
    m_stage = Stage::Verifying;
    // Verification may wait for a key fetch; the socket can close meanwhile.
    const QPointer<TranscriptionSession> alive(this);
    m_verifier.verifyAsync(token, [alive, length = token.size()](std::optional<QString> identity) {
        if (alive)
            alive->onVerified(int(length), identity);
    });
}

void TranscriptionSession::onVerified(int tokenLength, const std::optional<QString> &identity) {
    if (m_stage != Stage::Verifying)
        return;
    if (!identity) {
        m_recorder.record(m_connection, QStringLiteral("auth_refused"));
        refuse(QStringLiteral("Invalid ID token."));
        return;
    }
    // Tokens are credentials: the record keeps only their length.
    m_recorder.record(m_connection, QStringLiteral("auth"),
                      {{QStringLiteral("token_length"), tokenLength}});
    m_stage = Stage::AwaitingAck;
    m_recogniser = m_recognisers.create(m_connection);
    m_recogniser->begin(*this);
}

void TranscriptionSession::refuse(const QString &why) {
    sendText(
        QJsonDocument(QJsonObject{{QStringLiteral("error"), why}}).toJson(QJsonDocument::Compact));
    close(1008, why);
}

void TranscriptionSession::acknowledge(const QJsonObject &message) {
    if (m_stage == Stage::Closed)
        return;
    m_stage = Stage::Acknowledged;
    sendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void TranscriptionSession::sendText(const QByteArray &frame) {
    if (m_stage != Stage::Closed)
        m_socket->sendTextMessage(QString::fromUtf8(frame));
}

void TranscriptionSession::sendBinary(const QByteArray &frame) {
    if (m_stage != Stage::Closed)
        m_socket->sendBinaryMessage(frame);
}

void TranscriptionSession::close(int code, const QString &reason) {
    if (m_stage != Stage::Closed)
        m_socket->close(QWebSocketProtocol::CloseCode(code), reason);
}

void TranscriptionSession::abort() {
    if (m_stage != Stage::Closed)
        m_socket->abort();
}

} // namespace lexavo::server
