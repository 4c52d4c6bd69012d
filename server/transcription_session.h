#pragma once

#include "recogniser.h"

#include <QObject>
#include <QWebSocket>
#include <memory>
#include <optional>

namespace lexavo::server {

class RecogniserFactory;
class SessionRecorder;
class TokenVerifier;

/// The server's side of one transcription socket: authentication first, then configuration,
/// the WAV header, audio, pings and the end-of-audio frame, everything recorded.
class TranscriptionSession : public QObject, private RecogniserSink {
    Q_OBJECT
public:
    TranscriptionSession(std::unique_ptr<QWebSocket> socket, int connection,
                         const TokenVerifier &verifier, RecogniserFactory &recognisers,
                         SessionRecorder &recorder, QObject *parent = nullptr);
    ~TranscriptionSession() override;

signals:
    void finished();

private:
    enum class Stage { AwaitingAuth, Verifying, AwaitingAck, Acknowledged, Closed };

    void onText(const QString &message);
    void onBinary(const QByteArray &frame);
    void onDisconnected();
    void handleAuth(const QJsonObject &message);
    void onVerified(int tokenLength, const std::optional<QString> &identity);
    void refuse(const QString &why);

    void acknowledge(const QJsonObject &message) override;
    void sendText(const QByteArray &frame) override;
    void sendBinary(const QByteArray &frame) override;
    void close(int code, const QString &reason) override;
    void abort() override;

    std::unique_ptr<QWebSocket> m_socket;
    int m_connection;
    const TokenVerifier &m_verifier;
    RecogniserFactory &m_recognisers;
    SessionRecorder &m_recorder;
    std::unique_ptr<Recogniser> m_recogniser;
    Stage m_stage = Stage::AwaitingAuth;
    bool m_expectHeader = false;
};

} // namespace lexavo::server
