#pragma once

#include "net/connection_gate.h"
#include "recogniser.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <memory>
#include <optional>

namespace lexavo::server {

class AccessLog;
class EventJournal;
class RecogniserFactory;
class ServerMetrics;
class TokenVerifier;
struct ServerLimits;

/// What every session of one server shares; it outlives the sessions.
struct SessionContext {
    const TokenVerifier &verifier;
    RecogniserFactory &recognisers;
    EventJournal &journal;
    const ServerLimits &limits;
    ConnectionGate &gate;
    ServerMetrics &metrics;
    AccessLog &accessLog;
    QHash<QString, int> &userSessions; ///< open sessions per user id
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

    /// Ends the session for a reason of the server's own (it is shutting down).
    void shutDown(const QString &why);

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
    void writeLogLine();
    void heard(qint64 bytes);
    /// Leaves the open sessions of the metrics and of its user.
    void uncount();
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
    QString m_user;
    QString m_refusal; ///< why this server closed the session, if it did
    QElapsedTimer m_clock;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
    qint64 m_audioBytes = 0;
    QJsonObject m_authRecord;
    QTimer m_authDeadline;
    QTimer m_idle;
    QTimer m_closing;
};

} // namespace lexavo::server
