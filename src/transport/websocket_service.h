#pragma once

#include "domain/socket_owner.h"
#include "domain/timing.h"
#include "domain/transcription_stream.h"
#include "transport/audio/audio_seam.h"
#include "transport/audio_uplink.h"
#include "transport/socket_protocol.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <memory>
#include <optional>

namespace lexavo {

/// Why a connection step failed, as far as reconnection cares.
struct SocketFailure {
    QString description;
    /// The connection itself failed or closed, rather than a step before it (the token).
    /// This alone decides how the failure is announced; the description's words never do.
    bool connectionLost = false;
};

/// The transcription socket client: connects, authenticates, sends the configuration, keeps the
/// socket alive, turns server frames into token batches and status texts, and reconnects a
/// bounded number of times. Its audio goes out through an AudioUplink.
class WebSocketService : public TranscriptionStream {
    Q_OBJECT
public:
    WebSocketService(const QUrl &backendUrl, Timing timing, AudioCaptureStarter audioStarter = {},
                     QObject *parent = nullptr);
    ~WebSocketService() override;

    /// Whether the far end of a connection (from `local` to `peer`) is a backend this app may
    /// trust with its token and audio.
    using PeerCheck = std::function<bool(const TcpEnd &local, const TcpEnd &peer)>;
    /// Checked on every connection before anything but the handshake goes out.
    void setPeerCheck(PeerCheck check) { m_peerCheck = std::move(check); }
    /// Where the next connection goes (a local backend started again elsewhere).
    void setBackendUrl(const QUrl &url) { m_backendUrl = url; }
    /// The most a server message may hold; larger ones close the connection unread.
    static constexpr qint64 maxIncomingMessageBytes = 2 * 1024 * 1024;

    void start(const WebSocketConfig &config, AudioSource source,
               TokenProvider tokenProvider) override;
    void stop() override;
    void setAudioDevices(const AudioDeviceChoice &devices) override;

    /// Sends one chunk of 16 kHz mono 16-bit samples; any thread. Between a start and the
    /// acknowledgement (and while reconnecting) the newest few seconds are held back and go out
    /// first once the backend is ready; the first chunk after each acknowledgement is preceded
    /// by the WAV header. Dropped when no session runs.
    void sendAudioChunk(QByteArray pcm16) { m_uplink.send(std::move(pcm16)); }

    /// The most audio held back while the backend is not ready: five seconds.
    static constexpr qsizetype maxHeldBackBytes = AudioUplink::maxHeldBackBytes;

private:
    void scheduleConnect(Millis delay);
    void scheduleReconnect();
    void openSocket();
    void authenticate(quint64 generation);
    void sendAuthIfReady();
    void connectSocketSignals(QWebSocket *socket);
    void handleFrame(QByteArrayView frame);
    std::optional<SocketFailure> handleAuthenticated();
    void startKeepalive();
    void startNoAudioWatchdog();
    void handleSocketFailure(QWebSocket *socket, const SocketFailure &failure);
    void handleDisconnect(const SocketFailure &failure, bool fromAudioSend);
    void deliverAudio(quint64 generation, const QByteArray &header, const QByteArray &chunk);
    void startAudio();
    void stopAudio();
    QWebSocket *takeSocket();
    void detachSocket(QWebSocketProtocol::CloseCode code, bool sendEndOfAudio);
    void awaitFinalWords();
    void endWaitForFinalWords(bool announce);
    void publish(StatusReason reason, const UserText &text);
    void giveUp();
    void giveUpFor(const ServerMessage &message);
    void stall(const SessionStatus &cause);
    void resume();

    QUrl m_backendUrl;
    PeerCheck m_peerCheck;
    const Timing m_timing;
    const AudioCaptureStarter m_audioStarter;

    std::optional<WebSocketConfig> m_config;
    AudioSource m_audioSource = AudioSource::Mic;
    TokenProvider m_tokenProvider;
    std::optional<QString> m_pendingIdToken;
    std::unique_ptr<AudioCapture> m_capture;
    QTimer m_reconnectTimer;
    QTimer m_keepaliveTimer;
    QTimer m_watchdogTimer;
    QTimer m_acknowledgementTimer;
    QTimer m_finalWordsTimer;
    QWebSocket *m_stoppingSocket = nullptr; ///< sent the end of audio; its last words may come
    bool m_isOpeningSocket = false;
    bool m_isStoppingAudio = false;
    bool m_intentionallyStopped = false;
    int m_reconnectAttempts = 0;
    /// The last problem reported, and whether the backend itself gave it on this connection.
    std::optional<SessionStatus> m_lastProblem;
    bool m_serverGaveReason = false;
    UserText m_lastCaptureReport; ///< what the capture said last, the reason when it fails
    bool m_captureFailed = false; ///< said so already; a retry or a new start tries again
    bool m_captureLost = false;   ///< its device went away; it waits for one to return
    /// Why the session is stalled, while it is.
    std::optional<StatusReason> m_stall;

    QWebSocket *m_socket = nullptr;
    bool m_didReportAudioSendFailure = false; ///< since the socket opened or streaming began
    AudioUplink m_uplink;
};

} // namespace lexavo
