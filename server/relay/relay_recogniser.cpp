#include "relay_recogniser.h"

#include "../ops/server_metrics.h"
#include "start_request.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace lexavo::server {

namespace {

// The close code of a session this server cannot carry on ("internal error").
constexpr int serverFailure = 1011;
// The speech service is at its limit, try again later: the app stops and says why instead of
// reconnecting into the same refusal. A private-use code, as "try again later" (1013) is not one
// a Qt client takes (it reads it as a protocol error).
constexpr int serviceAtCapacity = 4429;
// The service's answer to a stream over its account's limits (concurrent streams, or streams
// started per minute).
constexpr qint64 serviceLimitCode = 429;

QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The HTTP status the service answered the handshake with, or 0. QWebSocket (6.4) keeps it
// only in its error text, which this process never translates.
int handshakeStatus(const QString &error) {
    static const QRegularExpression status(QStringLiteral("status code: (\\d{3})"));
    return status.match(error).captured(1).toInt();
}

} // namespace

RelayRecogniser::RelayRecogniser(std::shared_ptr<const RelaySettings> settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings)) {
    m_connectTimeout.setSingleShot(true);
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("The speech service did not answer in time."),
             QStringLiteral("connect_timeout"), unreachable);
    });
    m_keepalive.setInterval(m_settings->keepaliveInterval);
    connect(&m_keepalive, &QTimer::timeout, this, [this] {
        // The app pauses its audio (its pings stay with this server); the service must not
        // take the silence for a dead client.
        m_upstream.sendTextMessage(QStringLiteral(R"({"type":"keepalive"})"));
    });
    // A broken or hostile service must not make the relay hold, or pass on, more than this.
    m_upstream.setMaxAllowedIncomingFrameSize(quint64(m_settings->maxMessageBytes));
    m_upstream.setMaxAllowedIncomingMessageSize(quint64(m_settings->maxMessageBytes));
    m_upstream.setReadBufferSize(m_settings->maxMessageBytes + 1024);
    connect(&m_upstream, &QWebSocket::aboutToClose, this, [this] {
        // The socket closes itself on a message over the limits; it never waits for the
        // service to agree.
        if (m_upstream.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            fail(QStringLiteral("The speech service sent a message larger than %1 bytes; the "
                                "session was stopped.")
                     .arg(m_settings->maxMessageBytes),
                 QStringLiteral("oversized"));
    });
    connect(&m_upstream, &QWebSocket::connected, this, &RelayRecogniser::onConnected);
    connect(&m_upstream, &QWebSocket::textMessageReceived, this, &RelayRecogniser::onMessage);
    connect(&m_upstream, &QWebSocket::disconnected, this, &RelayRecogniser::onDisconnected);
    // A refused connection or handshake never was connected, so it is never disconnected.
    connect(&m_upstream, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (!m_connected)
            onDisconnected();
    });
}

RelayRecogniser::~RelayRecogniser() {
    m_upstream.disconnect(this);
    if (m_upstream.state() != QAbstractSocket::UnconnectedState)
        m_upstream.close(QWebSocketProtocol::CloseCodeNormal);
}

void RelayRecogniser::begin(RecogniserSink &sink) {
    m_sink = &sink;
    QNetworkRequest request(m_settings->url);
    // The key authenticates the handshake only; no message ever carries it.
    request.setRawHeader("Authorization", "Bearer " + m_settings->key);
    m_connectTimeout.start(m_settings->connectTimeout);
    m_upstream.open(request);
}

void RelayRecogniser::onConnected() {
    m_connectTimeout.stop();
    m_connected = true;
    m_sink->acknowledge({{QStringLiteral("status"), QStringLiteral("authenticated")}});
    if (!m_pendingConfig.isEmpty())
        configure(std::exchange(m_pendingConfig, {}));
}

void RelayRecogniser::configure(const QJsonObject &config) {
    if (m_over || m_started)
        return; // the service takes one start request per stream
    if (!m_connected) {
        m_pendingConfig = config;
        return;
    }
    const QJsonObject request = startRequest(config, *m_settings);
    m_bytesPerSecond = audioBytesPerSecond(request);
    m_upstream.sendTextMessage(QString::fromUtf8(compact(request)));
    m_started = true;
    m_keepalive.start();
    const QList<QByteArray> early = std::exchange(m_early, {});
    m_earlyBytes = 0;
    for (const QByteArray &pcm : early)
        forward(pcm);
    if (m_endedEarly)
        endOfAudio();
}

void RelayRecogniser::audio(QByteArrayView pcm16) {
    if (m_over || m_ended)
        return;
    if (m_started) {
        forward(pcm16);
        return;
    }
    m_earlyBytes += pcm16.size();
    if (m_earlyBytes > m_settings->maxBufferedBytes) {
        fail(QStringLiteral("Audio arrived before the session's configuration; the session was "
                            "stopped."),
             QStringLiteral("backpressure"));
        return;
    }
    m_early.append(pcm16.toByteArray());
}

void RelayRecogniser::forward(QByteArrayView pcm16) {
    if (m_over)
        return;
    // What the service has not taken yet stays here; a few seconds of it, never more.
    if (m_upstream.bytesToWrite() + pcm16.size() > m_settings->maxBufferedBytes) {
        fail(QStringLiteral("The speech service is not keeping up with the audio; the session "
                            "was stopped."),
             QStringLiteral("backpressure"));
        return;
    }
    if (!keepsUp())
        return;
    m_upstream.sendBinaryMessage(pcm16.toByteArray());
    m_sentBytes += pcm16.size();
    m_sink->metrics().audioRelayed(pcm16.size(), m_bytesPerSecond);
    m_keepalive.start();
}

bool RelayRecogniser::keepsUp() {
    if (!m_reportsProgress)
        return true;
    const qint64 lagMs = sentMs() - m_processedMs;
    if (lagMs > m_settings->maxLag.count()) {
        fail(QStringLiteral("The speech service is not keeping up with the audio (%1 s behind); "
                            "the session was stopped.")
                 .arg(lagMs / 1000),
             QStringLiteral("backpressure"));
        return false;
    }
    if (lagMs > m_settings->lagWarning.count() && !m_warnedLate) {
        m_warnedLate = true;
        m_sink->sendText(compact(
            {{QStringLiteral("warning"),
              QStringLiteral("The speech service is falling behind; captions are late.")}}));
    } else if (lagMs < m_settings->lagWarning.count() / 2) {
        m_warnedLate = false; // caught up: a later delay is worth saying again
    }
    return true;
}

void RelayRecogniser::endOfAudio() {
    if (m_over || m_ended)
        return;
    if (!m_started) {
        m_endedEarly = true;
        return;
    }
    // The service's end of a stream is an empty frame; it answers with the last final tokens.
    m_ended = true;
    m_keepalive.stop();
    m_upstream.sendBinaryMessage(QByteArray());
}

void RelayRecogniser::onMessage(const QString &message) {
    if (m_over)
        return;
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    const QJsonValue code = object.value(QStringLiteral("error_code"));
    if (const QJsonValue processed = object.value(QStringLiteral("total_audio_proc_ms"));
        processed.isDouble()) {
        m_reportsProgress = true;
        m_processedMs = std::max(m_processedMs, std::min(processed.toInteger(), sentMs()));
    }
    // The service answers 429 both for too many streams at once and for an account over its
    // usage quota; only the first is this deployment's capacity. A quota goes to the app as the
    // service said it, for the user whose key it is.
    if (code.isDouble() && code.toInteger() == serviceLimitCode &&
        object.value(QStringLiteral("error_type")).toString() != QLatin1String("quota_exceeded")) {
        refuseForServiceLimit();
        return;
    }
    if (!code.isUndefined() && !code.isNull()) {
        m_finished = true; // the service closes after an error
        m_failed = true;
        m_sink->metrics().upstreamError(code.isDouble() ? QString::number(code.toInteger())
                                                        : code.toVariant().toString());
    }
    if (object.value(QStringLiteral("finished")).toBool())
        m_finished = true;
    // Token batches already come as the app expects them: finals, then the current non-finals.
    m_sink->sendText(message.toUtf8());
}

void RelayRecogniser::onDisconnected() {
    if (m_over)
        return;
    m_connectTimeout.stop();
    m_keepalive.stop();
    if (!m_connected) {
        if (const int status = handshakeStatus(m_upstream.errorString());
            status == 401 || status == 403) {
            refuseKey(status);
            return;
        }
        fail(QStringLiteral("The speech service cannot be reached."), QStringLiteral("connect"),
             unreachable);
        return;
    }
    m_over = true;
    if (m_failed) {
        m_sink->close(serverFailure, QStringLiteral("The speech service ended the stream with "
                                                    "an error."));
        return;
    }
    if (m_finished) {
        m_sink->close(QWebSocketProtocol::CloseCodeNormal,
                      QStringLiteral("The speech service has ended the stream."));
        return;
    }
    m_sink->metrics().upstreamError(QStringLiteral("disconnected"));
    m_sink->sendText(compact({{QStringLiteral("type"), QStringLiteral("soniox_disconnected")}}));
    m_sink->close(serverFailure, QStringLiteral("The speech service disconnected."));
}

// Every session of this server shares one key, so the service's limit is this deployment's
// capacity, not something the user did: the user reads that, and the operator counts it.
void RelayRecogniser::refuseForServiceLimit() {
    stopUpstream();
    m_sink->metrics().upstreamError(QString::number(serviceLimitCode));
    m_sink->metrics().serviceLimitReached();
    const QString text =
        QStringLiteral("Captioning is at capacity: the speech service is already taking as many "
                       "sessions as this service's account allows. Try again in a few minutes.");
    m_sink->sendText(compact({{QStringLiteral("error"), text}}));
    m_sink->close(serviceAtCapacity, QStringLiteral("The speech service is at its limit."));
}

void RelayRecogniser::refuseKey(int status) {
    // Said as the service says a refused key once a stream is open, so that the app meets one
    // refusal whichever way the service gives it.
    stopUpstream();
    m_sink->metrics().upstreamError(QString::number(status));
    const QString text = QStringLiteral("The speech service refused the key.");
    m_sink->sendText(compact({{QStringLiteral("error_code"), status},
                              {QStringLiteral("error_type"), QStringLiteral("unauthenticated")},
                              {QStringLiteral("error_message"), text}}));
    m_sink->close(serverFailure, text);
}

void RelayRecogniser::fail(const QString &text, const QString &metricCode, const QString &reason) {
    if (m_over)
        return;
    stopUpstream();
    m_sink->metrics().upstreamError(metricCode);
    QJsonObject message{{QStringLiteral("error"), text}};
    if (!reason.isEmpty())
        message.insert(QStringLiteral("reason"), reason);
    m_sink->sendText(compact(message));
    m_sink->close(serverFailure, text);
}

void RelayRecogniser::stopUpstream() {
    m_over = true;
    m_connectTimeout.stop();
    m_keepalive.stop();
    m_upstream.disconnect(this);
    m_upstream.abort();
}

} // namespace lexavo::server
