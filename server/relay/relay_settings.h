#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <chrono>

namespace lexavo::server {

/// How the relay engine reaches the cloud speech service.
struct RelaySettings {
    static inline const QString defaultUrl =
        QStringLiteral("wss://stt-rt.soniox.com/transcribe-websocket");
    /// Where the key may come from when no key file is given.
    static constexpr const char *keyVariable = "LEXAVO_UPSTREAM_KEY";

    QUrl url{defaultUrl};
    /// Sent only as "Authorization: Bearer" on the handshake; never in a message or a log.
    QByteArray key;
    /// The app's model names to the service's current ones (the service retires models); a
    /// name not in the map is passed on as it is, and a missing one becomes `defaultModel`.
    QHash<QString, QString> models{{QStringLiteral("stt-rt-v3"), QStringLiteral("stt-rt-v5")},
                                   {QStringLiteral("stt-rt-v4"), QStringLiteral("stt-rt-v5")}};
    QString defaultModel = QStringLiteral("stt-rt-v5");
    /// The service drops a stream that hears nothing for 20 s.
    std::chrono::milliseconds keepaliveInterval{std::chrono::seconds(10)};
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(10)};
    /// Audio the service has not taken yet, at most; five seconds of 16 kHz mono.
    qint64 maxBufferedBytes = 5 * 32000;
    /// How far the service may fall behind the audio sent to it, by its own count of what it
    /// has processed: past the first the app is warned, past the second the session stops.
    /// Only that count sees the megabytes the kernel's socket buffers take before this
    /// process notices anything.
    std::chrono::milliseconds lagWarning{std::chrono::seconds(4)};
    std::chrono::milliseconds maxLag{std::chrono::seconds(12)};
    /// The largest frame or message the service may send (its token batches are a few kB);
    /// a larger one ends the session before it is read.
    qint64 maxMessageBytes = 1024 * 1024;

    /// Reads the key from `path`, or, when it is empty, from the environment (and then wipes
    /// it from this process's environment). Returns a description of the problem, or empty.
    QString loadKey(const QString &path);
    /// Adds "app=service" to the model map. Returns a description of the problem, or empty.
    QString mapModel(const QString &assignment);
};

} // namespace lexavo::server
