#include "websocket_service.h"

#include "domain/logging.h"
#include "socket_protocol.h"

#include <QCoreApplication>

namespace lexavo {

namespace {

// Marked here, translated where they are shown; the banner's kind comes from these words.
const char *const connectingText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService", "Connecting to transcription service...");
const char *const authenticatingText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService", "Authenticating transcription socket...");
const char *const authenticatedText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService", "Transcription socket authenticated.");
const char *const closedText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService", "Transcription socket closed; reconnecting...");
const char *const sonioxDisconnectedText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService", "Soniox disconnected; reconnecting...");
const char *const noAudioText = QT_TRANSLATE_NOOP(
    "lexavo::WebSocketService", "No audio packets reached the backend. Check the selected audio "
                                "source and the sound settings of this computer.");
const char *const gaveUpText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                      "Could not reach the transcription service. Captions have stopped.");
const char *const unansweredText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                      "The transcription service is not answering. Captions have stopped.");

const char *const untrustedPeerText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                      "Another program answered in place of the transcription service; nothing "
                      "was sent to it.");

UserText said(const char *text) {
    return UserText::translated("lexavo::WebSocketService", text);
}

// The backend's error as the user reads it: its own sentence as it is, but the protocol
// words a backend answers a refused token with mean nothing to a user, so they are said in words.
UserText describeServerError(const QString &error) {
    static const QStringList refusedSignIn{
        QStringLiteral("unauthorized"),  QStringLiteral("unauthorised"),
        QStringLiteral("forbidden"),     QStringLiteral("invalid_token"),
        QStringLiteral("token_expired"), QStringLiteral("auth_failed")};
    if (!refusedSignIn.contains(error.trimmed().toLower()))
        return UserText::verbatim(error);
    return said(QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                                  "The transcription service did not accept your sign-in. Sign "
                                  "out and sign in again."));
}

// What the user reads when the speech service will not serve this session however often it
// is asked; `serviceText` is the service's own words, kept for whoever looks into it.
std::pair<StatusReason, UserText> standingProblem(ServiceProblem problem,
                                                  const QString &serviceText) {
    switch (problem) {
    case ServiceProblem::KeyRefused:
        return {StatusReason::KeyRefused,
                said(QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                                       "The speech service refused your key, so captions have "
                                       "stopped. Check the key or enter another one."))};
    case ServiceProblem::AccountLimit:
        return {StatusReason::AccountLimit,
                said(QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                                       "Your speech service account has no credit or quota left, "
                                       "so captions have stopped (%1)."))
                    .arg(UserText::verbatim(serviceText))};
    case ServiceProblem::Unreachable:
    case ServiceProblem::None:
        break;
    }
    return {StatusReason::ServiceUnreachable,
            said(QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                                   "The speech service cannot be reached, so captions have "
                                   "stopped. You can recognise speech on this computer instead."))};
}

constexpr int maxReconnectsBetweenAcknowledgements = 3;
// The backend's "at capacity, try again later" (a private-use close code): it cannot take the
// session for now, its speech service being at its limit, and reconnecting at once would only
// be refused again.
constexpr int atCapacityCloseCode = 4429;
const char *const atCapacityText =
    QT_TRANSLATE_NOOP("lexavo::WebSocketService",
                      "The transcription service is busy and cannot take this session now. Try "
                      "again in a few minutes.");

// Closes a socket that no longer reports to anyone and lets it go once closed.
void release(QWebSocket *socket, QWebSocketProtocol::CloseCode code) {
    if (socket->state() == QAbstractSocket::ConnectedState) {
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        socket->close(code);
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

SocketFailure notConnected() {
    return {QStringLiteral("Socket is not connected."), true};
}

} // namespace

WebSocketService::WebSocketService(const QUrl &backendUrl, Timing timing,
                                   AudioCaptureStarter audioStarter, QObject *parent)
    : TranscriptionStream(parent)
    , m_backendUrl(backendUrl)
    , m_timing(timing)
    , m_audioStarter(std::move(audioStarter))
    , m_uplink(
          [this](quint64 generation, const QByteArray &header, const QByteArray &chunk) {
              QMetaObject::invokeMethod(
                  this,
                  [this, generation, header, chunk] { deliverAudio(generation, header, chunk); },
                  Qt::QueuedConnection);
          },
          [this] {
              QMetaObject::invokeMethod(this, &WebSocketService::resume, Qt::QueuedConnection);
          }) {
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &WebSocketService::openSocket);
    m_keepaliveTimer.setInterval(m_timing.keepalivePing);
    connect(&m_keepaliveTimer, &QTimer::timeout, this, [this] {
        // A failed ping is not reported: the receive side notices a dead socket.
        if (m_socket && m_uplink.isSocketOpen())
            m_socket->sendTextMessage(QString::fromUtf8(makePingMessage()));
    });
    m_watchdogTimer.setSingleShot(true);
    m_watchdogTimer.setInterval(m_timing.noAudioWatchdog);
    connect(&m_watchdogTimer, &QTimer::timeout, this, [this] {
        // A capture that failed or lost its device has said why already.
        if (!m_captureFailed && m_stall != StatusReason::CaptureFailed &&
            m_uplink.resumeOnAudioIfSilent()) {
            publish(StatusReason::NoAudio, said(noAudioText));
            stall({StatusReason::NoAudio, said(noAudioText)});
        }
    });
    // Counted from the start, and again from each lost connection, until an acknowledgement.
    m_acknowledgementTimer.setSingleShot(true);
    m_acknowledgementTimer.setInterval(m_timing.acknowledgementTimeout);
    connect(&m_acknowledgementTimer, &QTimer::timeout, this, [this] {
        stall(m_serverGaveReason && m_lastProblem
                  ? *m_lastProblem
                  : SessionStatus{StatusReason::Unanswered, said(unansweredText)});
    });
    m_finalWordsTimer.setSingleShot(true);
    m_finalWordsTimer.setInterval(m_timing.endOfAudioWait);
    connect(&m_finalWordsTimer, &QTimer::timeout, this, [this] { endWaitForFinalWords(true); });
}

WebSocketService::~WebSocketService() {
    endWaitForFinalWords(false);
    m_intentionallyStopped = true;
    stopAudio();
    detachSocket(QWebSocketProtocol::CloseCodeGoingAway, false);
}

void WebSocketService::start(const WebSocketConfig &config, AudioSource source,
                             TokenProvider tokenProvider) {
    // The last words of the session before are not worth holding up this one.
    endWaitForFinalWords(true);
    qCInfo(lcSocket).noquote() << "session starts: model" << config.model << "language"
                               << config.language;
    m_config = config;
    m_audioSource = source;
    m_tokenProvider = std::move(tokenProvider);
    m_intentionallyStopped = false;
    m_lastProblem.reset();
    m_serverGaveReason = false;
    m_lastCaptureReport = {};
    m_captureFailed = false;
    if (m_stall)
        resume();
    m_didReportAudioSendFailure = false;
    m_uplink.beginSession();
    m_reconnectAttempts = 0;
    m_acknowledgementTimer.start();
    scheduleConnect(Millis(0));
    // Capture starts with the session, so words spoken while the backend gets ready count. A
    // capture still waiting for its lost device starts afresh: a retry looks for one now.
    if (std::exchange(m_captureLost, false))
        stopAudio();
    startAudio();
}

void WebSocketService::stop() {
    if (!m_intentionallyStopped)
        qCInfo(lcSocket) << "session stops";
    m_intentionallyStopped = true;
    stopAudio();
    m_uplink.endSession();
    m_keepaliveTimer.stop();
    m_reconnectTimer.stop();
    m_watchdogTimer.stop();
    m_acknowledgementTimer.stop();
    m_stall.reset();
    m_isOpeningSocket = false;
    // Audio handed over before the stop still goes out, in front of the end-of-audio frame.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    awaitFinalWords();
}

// Words still pending when the user stops become final once the backend has the end of audio:
// the socket stays open for them, for a short while, instead of closing under them.
void WebSocketService::awaitFinalWords() {
    endWaitForFinalWords(false);
    const bool streaming =
        m_socket && m_uplink.isStreaming() && m_socket->state() == QAbstractSocket::ConnectedState;
    if (!streaming) {
        detachSocket(QWebSocketProtocol::CloseCodeNormal, true);
        emit stopped();
        return;
    }
    QWebSocket *socket = takeSocket();
    socket->disconnect(this);
    m_stoppingSocket = socket;
    const auto receive = [this, socket](QByteArrayView frame) {
        if (socket != m_stoppingSocket)
            return;
        // The session is over, but what the backend says about its end still reaches the user:
        // an error here may be why the last words never come.
        const ServerMessage message = classifyServerMessage(frame);
        switch (message.kind) {
        case ServerMessage::Kind::Tokens:
            emit tokensReceived(message.tokens);
            break;
        case ServerMessage::Kind::ServerError:
            publish(StatusReason::ServerError, describeServerError(message.text));
            break;
        case ServerMessage::Kind::SonioxError:
            publish(StatusReason::ServiceError, UserText::verbatim(message.text));
            break;
        case ServerMessage::Kind::Warning:
            publish(StatusReason::ServerWarning, UserText::verbatim(message.text));
            break;
        default:
            break;
        }
        if (isFinishedMessage(frame))
            endWaitForFinalWords(true);
    };
    connect(socket, &QWebSocket::textMessageReceived, this,
            [receive](const QString &text) { receive(text.toUtf8()); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, receive);
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket == m_stoppingSocket)
            endWaitForFinalWords(true);
    });
    socket->sendBinaryMessage(QByteArray());
    qCInfo(lcSocket) << "end of audio sent; waiting for the last words";
    m_finalWordsTimer.start();
}

void WebSocketService::endWaitForFinalWords(bool announce) {
    m_finalWordsTimer.stop();
    QWebSocket *socket = std::exchange(m_stoppingSocket, nullptr);
    if (!socket)
        return;
    socket->disconnect(this);
    qCInfo(lcSocket) << "socket closed after the end of audio";
    release(socket, QWebSocketProtocol::CloseCodeNormal);
    if (announce)
        emit stopped();
}

void WebSocketService::scheduleConnect(Millis delay) {
    // One pending connect at a time; a second request while one waits changes nothing.
    if (m_intentionallyStopped || m_reconnectTimer.isActive())
        return;
    m_isOpeningSocket = true;
    m_reconnectTimer.start(delay);
}

void WebSocketService::scheduleReconnect() {
    if (m_intentionallyStopped || m_reconnectTimer.isActive())
        return;
    if (m_reconnectAttempts >= maxReconnectsBetweenAcknowledgements) {
        giveUp();
        return;
    }
    ++m_reconnectAttempts;
    qCInfo(lcSocket) << "reconnecting, attempt" << m_reconnectAttempts << "of"
                     << maxReconnectsBetweenAcknowledgements;
    if (!m_acknowledgementTimer.isActive())
        m_acknowledgementTimer.start();
    // Capture goes on: what is said while reconnecting is held back for the next connection.
    scheduleConnect(m_timing.reconnectDelay);
}

void WebSocketService::giveUp() {
    stopAudio();
    m_uplink.endSession();
    m_keepaliveTimer.stop();
    m_watchdogTimer.stop();
    m_acknowledgementTimer.stop();
    m_isOpeningSocket = false;
    detachSocket(QWebSocketProtocol::CloseCodeGoingAway, false);
    // The backend's own reason or a relayed service error is what the user reads; a text that
    // promises a reconnect is no longer true.
    SessionStatus cause{StatusReason::ConnectionFailed, said(gaveUpText)};
    if (m_lastProblem && m_lastProblem->reason != StatusReason::Reconnecting)
        cause = *m_lastProblem;
    stall(cause);
}

// A refused key, an account run dry or a service out of reach stays so for every reconnect:
// none is made, and nothing may look as if captions still came.
void WebSocketService::giveUpFor(const ServerMessage &message) {
    const auto [reason, text] = standingProblem(message.problem, message.text);
    publish(reason, text);
    giveUp();
}

void WebSocketService::stall(const SessionStatus &cause) {
    qCWarning(lcSocket).noquote() << "stalled:" << cause.text;
    m_stall = cause.reason;
    emit stalled(cause);
}

void WebSocketService::resume() {
    qCInfo(lcSocket) << "resumed";
    m_stall.reset();
    m_uplink.cancelResumeOnAudio();
    emit resumed();
}

void WebSocketService::openSocket() {
    if (!m_tokenProvider) {
        m_isOpeningSocket = false;
        return;
    }
    m_keepaliveTimer.stop();
    detachSocket(QWebSocketProtocol::CloseCodeGoingAway, false);
    m_pendingIdToken.reset();

    const SocketEndpoint endpoint = transcriptionSocketURL(m_backendUrl);
    if (!endpoint.ok()) {
        // Retrying cannot fix the configuration; say why and stay idle.
        m_isOpeningSocket = false;
        publish(StatusReason::ConnectionFailed, UserText::verbatim(endpoint.error));
        giveUp();
        return;
    }
    m_serverGaveReason = false;
    // The address only: the token goes in the first message and never into a log line.
    qCInfo(lcSocket).noquote() << "connecting to" << endpoint.url.toString(QUrl::RemoveUserInfo);
    publish(StatusReason::Progress, said(connectingText));
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    // A broken or hostile backend must not make this process hold more than one message.
    socket->setMaxAllowedIncomingFrameSize(quint64(maxIncomingMessageBytes));
    socket->setMaxAllowedIncomingMessageSize(quint64(maxIncomingMessageBytes));
    socket->setReadBufferSize(maxIncomingMessageBytes + 1024);
    m_socket = socket;
    const quint64 generation = m_uplink.attach();
    m_didReportAudioSendFailure = false;
    connectSocketSignals(socket);
    socket->open(endpoint.url);
    authenticate(generation);
}

void WebSocketService::authenticate(quint64 generation) {
    QPointer<WebSocketService> self(this);
    m_tokenProvider([self, generation](const TextResult &result) {
        // A token that arrives after its socket was replaced belongs to nobody.
        if (!self || !self->m_uplink.isCurrent(generation))
            return;
        if (!result.ok()) {
            self->handleDisconnect({*result.error, false}, false);
            return;
        }
        self->m_pendingIdToken = result.text;
        self->sendAuthIfReady();
    });
}

void WebSocketService::sendAuthIfReady() {
    if (!m_pendingIdToken || !m_socket || !m_uplink.isSocketOpen())
        return;
    const QString message = QString::fromUtf8(makeAuthMessage(*m_pendingIdToken));
    m_pendingIdToken.reset();
    if (m_socket->sendTextMessage(message) <= 0) {
        handleSocketFailure(m_socket, notConnected());
        return;
    }
    publish(StatusReason::Progress, said(authenticatingText));
    startKeepalive();
}

void WebSocketService::connectSocketSignals(QWebSocket *socket) {
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket != m_socket)
            return;
        if (m_peerCheck && !m_peerCheck({socket->localAddress(), socket->localPort()},
                                        {socket->peerAddress(), socket->peerPort()})) {
            // Neither the token nor audio goes to a process this app does not trust; the
            // reconnects that follow may find the real one.
            qCWarning(lcSocket) << "the backend's address is held by another user's program";
            publish(StatusReason::ConnectionFailed, said(untrustedPeerText));
            m_serverGaveReason = true; // the banner keeps these words, not "reconnecting"
            handleSocketFailure(socket, {QStringLiteral("untrusted peer"), true});
            socket->abort();
            return;
        }
        m_uplink.setSocketOpen(true);
        sendAuthIfReady();
    });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) {
        if (socket == m_socket)
            handleFrame(text.toUtf8());
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &frame) {
                if (socket == m_socket)
                    handleFrame(frame);
            });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket] {
                handleSocketFailure(socket, {socket->errorString(), true});
            });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket == m_socket && int(socket->closeCode()) == atCapacityCloseCode &&
            !m_intentionallyStopped) {
            socket->disconnect(this);
            m_uplink.setSocketOpen(false);
            qCInfo(lcSocket) << "the backend cannot take the session now; not reconnecting";
            // The backend's own words, when it gave them, stay what the user reads.
            if (!m_serverGaveReason)
                publish(StatusReason::ServerError, said(atCapacityText));
            giveUp();
            return;
        }
        handleSocketFailure(socket,
                            {QStringLiteral("The transcription socket was closed (code %1).")
                                 .arg(int(socket->closeCode())),
                             true});
    });
}

void WebSocketService::handleFrame(QByteArrayView frame) {
    const ServerMessage message = classifyServerMessage(frame);
    switch (message.kind) {
    case ServerMessage::Kind::Authenticated:
        if (const std::optional<SocketFailure> failure = handleAuthenticated())
            handleSocketFailure(m_socket, *failure);
        break;
    case ServerMessage::Kind::SonioxDisconnected:
        publish(StatusReason::Reconnecting, said(sonioxDisconnectedText));
        m_uplink.pauseStreaming();
        scheduleReconnect();
        break;
    case ServerMessage::Kind::ServerError:
        m_serverGaveReason = true;
        if (message.problem != ServiceProblem::None) {
            giveUpFor(message);
            break;
        }
        publish(StatusReason::ServerError, describeServerError(message.text));
        break;
    case ServerMessage::Kind::Tokens:
        emit tokensReceived(message.tokens);
        break;
    case ServerMessage::Kind::SonioxError:
        m_serverGaveReason = true;
        if (message.problem != ServiceProblem::None) {
            giveUpFor(message);
            break;
        }
        publish(StatusReason::ServiceError, UserText::verbatim(message.text));
        m_uplink.pauseStreaming();
        scheduleReconnect();
        break;
    case ServerMessage::Kind::Warning:
        publish(StatusReason::ServerWarning, UserText::verbatim(message.text));
        break;
    case ServerMessage::Kind::Notice:
        publish(StatusReason::ServerNotice, UserText::verbatim(message.text));
        break;
    case ServerMessage::Kind::Ignored:
        break;
    }
}

std::optional<SocketFailure> WebSocketService::handleAuthenticated() {
    m_isOpeningSocket = false;
    m_reconnectAttempts = 0;
    m_acknowledgementTimer.stop();
    // Waiting for the backend is over; waiting for audio is not.
    if (m_stall && *m_stall != StatusReason::NoAudio && *m_stall != StatusReason::CaptureFailed)
        resume();
    publish(StatusReason::Progress, said(authenticatedText));
    if (!m_config)
        return std::nullopt;
    if (!m_socket ||
        m_socket->sendTextMessage(QString::fromUtf8(makeConfigMessage(*m_config))) <= 0)
        return notConnected();
    m_didReportAudioSendFailure = false;
    m_uplink.beginStreaming();
    publish(StatusReason::Cleared, UserText());
    if (!m_captureFailed)
        startAudio(); // nothing to do when it runs already, as it does from the start
    startNoAudioWatchdog();
    return std::nullopt;
}

void WebSocketService::startKeepalive() {
    m_keepaliveTimer.start();
}

void WebSocketService::startNoAudioWatchdog() {
    m_watchdogTimer.start();
}

void WebSocketService::handleSocketFailure(QWebSocket *socket, const SocketFailure &failure) {
    // Only the current socket's failure counts: a socket we replaced or closed ourselves fails
    // as expected and must neither be announced nor use up a reconnect.
    if (!socket || socket != m_socket)
        return;
    socket->disconnect(this);
    m_uplink.setSocketOpen(false);
    m_keepaliveTimer.stop();
    handleDisconnect(failure, false);
}

void WebSocketService::handleDisconnect(const SocketFailure &failure, bool fromAudioSend) {
    m_uplink.pauseStreaming();
    if (m_intentionallyStopped)
        return;
    qCInfo(lcSocket).noquote() << "connection lost:" << failure.description;
    if (failure.connectionLost) {
        const bool announce = !fromAudioSend || !m_didReportAudioSendFailure;
        m_didReportAudioSendFailure = true;
        // A backend that said why it closes keeps its words on the banner.
        if (announce && !m_serverGaveReason)
            publish(StatusReason::Reconnecting, said(closedText));
    } else {
        publish(StatusReason::ConnectionFailed, UserText::verbatim(failure.description));
    }
    scheduleReconnect();
}

// The current socket, no longer current: audio from other threads stops going to it.
QWebSocket *WebSocketService::takeSocket() {
    m_uplink.detach();
    return std::exchange(m_socket, nullptr);
}

void WebSocketService::detachSocket(QWebSocketProtocol::CloseCode code, bool sendEndOfAudio) {
    QWebSocket *socket = takeSocket();
    if (!socket)
        return;
    socket->disconnect(this);
    if (sendEndOfAudio && socket->state() == QAbstractSocket::ConnectedState)
        socket->sendBinaryMessage(QByteArray());
    release(socket, code);
}

void WebSocketService::publish(StatusReason reason, const UserText &text) {
    const SessionStatus status{reason, text};
    if (!text.isEmpty())
        qCInfo(lcSocket).noquote() << "status:" << text.source;
    if (reason == StatusReason::CaptureStarted || reason == StatusReason::CaptureFailed ||
        reason == StatusReason::CaptureSubstituted)
        m_lastCaptureReport = text;
    else if (reason != StatusReason::Progress && reason != StatusReason::Cleared)
        m_lastProblem = status;
    emit statusReceived(status);
}

} // namespace lexavo
