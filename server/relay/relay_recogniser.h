#pragma once

#include "../recogniser.h"
#include "relay_settings.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <memory>

namespace lexavo::server {

/// One app session relayed to the cloud speech service over its own upstream socket: opened
/// (key in the handshake) when the app's token has been accepted, acknowledged to the app once
/// it is open, the app's configuration turned into the start request, audio passed on as it
/// comes (with keepalives in its pauses), the service's messages passed back unchanged. The
/// loss of the service reaches the app as {"type":"soniox_disconnected"}, the relay's own
/// failures as {"error": text} (with "reason": "service_unreachable" when the service cannot
/// be reached), and a key refused at the handshake as the service's own refusal
/// ({"error_code": 401 or 403}). The service's refusal for its account's limits ends the
/// session with close code 4429 ("at capacity, try again later"), which the app does not
/// answer by reconnecting.
class RelayRecogniser : public QObject, public Recogniser {
    Q_OBJECT
public:
    explicit RelayRecogniser(std::shared_ptr<const RelaySettings> settings,
                             QObject *parent = nullptr);
    ~RelayRecogniser() override;

    void begin(RecogniserSink &sink) override;
    void configure(const QJsonObject &config) override;
    void audio(QByteArrayView pcm16) override;
    void endOfAudio() override;

private:
    void onConnected();
    void onMessage(const QString &message);
    void onDisconnected();
    void forward(QByteArrayView pcm16);
    /// False (and the session stopped) when the service is too far behind.
    bool keepsUp();
    qint64 sentMs() const { return m_sentBytes * 1000 / m_bytesPerSecond; }
    /// The app reads `reason` (a word, not a sentence) to tell what it can do about it.
    void fail(const QString &text, const QString &metricCode, const QString &reason = {});
    /// The service refused the key at the handshake with this HTTP status.
    void refuseKey(int status);
    /// The reason the app is given when the service cannot be reached at all.
    static inline const QString unreachable = QStringLiteral("service_unreachable");
    void refuseForServiceLimit();
    /// Ends the stream to the service for good; what the app is told is up to the caller.
    void stopUpstream();

    std::shared_ptr<const RelaySettings> m_settings;
    RecogniserSink *m_sink = nullptr;
    QWebSocket m_upstream;
    QTimer m_connectTimeout;
    QTimer m_keepalive;
    QJsonObject m_pendingConfig; ///< came before the service was reached
    QList<QByteArray> m_early;   ///< audio heard before the start request went out
    qint64 m_earlyBytes = 0;
    int m_bytesPerSecond = 32000;
    qint64 m_sentBytes = 0;         ///< audio forwarded to the service
    qint64 m_processedMs = 0;       ///< the service's count of what it has processed
    bool m_reportsProgress = false; ///< a service that never counts is bounded by the buffer alone
    bool m_warnedLate = false;
    bool m_failed = false; ///< the service reported an error
    bool m_connected = false;
    bool m_started = false;
    bool m_ended = false;      ///< the app's end of audio went up
    bool m_endedEarly = false; ///< it came before the start request
    bool m_finished = false;   ///< the service said it has finished, or failed
    bool m_over = false;       ///< nothing more goes either way
};

class RelayRecogniserFactory : public RecogniserFactory {
public:
    explicit RelayRecogniserFactory(std::shared_ptr<const RelaySettings> settings)
        : m_settings(std::move(settings)) {}
    std::unique_ptr<Recogniser> create(int) override {
        return std::make_unique<RelayRecogniser>(m_settings);
    }

private:
    std::shared_ptr<const RelaySettings> m_settings;
};

} // namespace lexavo::server
