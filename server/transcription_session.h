#pragma once

#include "net/connection_gate.h"
#include "recogniser.h"

#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <memory>
#include <optional>

namespace lexavo::server {

class RecogniserFactory;
class ServerMetrics;
class SessionRecorder;
class TokenVerifier;
struct ServerLimits;

/// What every session of one server shares; it outlives the sessions.
struct SessionContext {
    const TokenVerifier &verifier;
    RecogniserFactory &recognisers;
    SessionRecorder &recorder;
    const ServerLimits &limits;
    ConnectionGate &gate;
    ServerMetrics &metrics;
};

/// The server's side of one transcription socket: authentication first, then configuration,
/// the WAV header, audio, pings and the end-of-audio frame, everything recorded. Messages over
/// the limits, audio before authentication, a late auth message and a silent session close it.
class TranscriptionSession : public QObject, private RecogniserSink {
    Q_OBJECT
public:
    TranscriptionSession(std::unique_ptr<QWebSocket> socket, int connection,
                         const SessionContext &context, QObject *parent = nullptr);
    ~TranscriptionSession() override;

signals:
    void finished();

private:
    enum class Stage { AwaitingAuth, Verifying, AwaitingAck, Acknowledged, Closed };

    void onText(const QString &message);
    void onBinary(const QByteArray &frame);
    void onDisconnected();
    void handleAuth(const QJsonObject &message);
    void onVerified(const std::optional<QString> &identity);
    void refuse(const QString &why, int code = 1008);
    /// False (and the connection dropped) when the client has stopped reading.
    bool keepsUp();

    void acknowledge(const QJsonObject &message) override;
    void sendText(const QByteArray &frame) override;
    void sendBinary(const QByteArray &frame) override;
    void close(int code, const QString &reason) override;
    void abort() override;
    ServerMetrics &metrics() override { return m_context.metrics; }

    std::unique_ptr<QWebSocket> m_socket;
    int m_connection;
    SessionContext m_context;
    ConnectionGate::Key m_key;
    std::unique_ptr<Recogniser> m_recogniser;
    Stage m_stage = Stage::AwaitingAuth;
    bool m_expectHeader = false;
    bool m_counted = false; ///< among the open sessions in the metrics
    QJsonObject m_authRecord;
    QTimer m_authDeadline;
    QTimer m_idle;
    QTimer m_closing;
};

} // namespace lexavo::server
