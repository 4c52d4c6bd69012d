#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;
class QWebSocketServer;

/// A stand-in for the cloud speech service on 127.0.0.1, speaking its WebSocket protocol: a
/// start request, binary audio, keepalives, an empty frame to end, token batches and errors
/// back, and its limit of concurrent streams when given one. It runs on a thread of its own, so
/// that a test can stall it like a slow service, and keeps what each stream sent for the test to
/// read. Like the service, it refuses a start request whose context is not an object of the
/// service's sections, a key it does not know and an account that has run out.
class FakeSpeechService {
public:
    struct Stream {
        QByteArray authorization; ///< the handshake's Authorization header
        QJsonObject start;        ///< the first text message
        QByteArray startText;
        QList<QByteArray> texts; ///< text messages after the start request
        int keepalives = 0;
        qint64 audioBytes = 0;
        int audioFrames = 0;
        QList<QByteArray> audioHeads; ///< the first 16 bytes of every frame
        QList<qint64> audioArrivalNs; ///< CLOCK_MONOTONIC, like QElapsedTimer's
        qint64 reportedMs = 0;        ///< the last total_audio_proc_ms it sent
        bool ended = false;           ///< the empty frame came
        bool refused = false;         ///< answered with an error and closed, as the service does
        bool open = true;
        int closeCode = 0; ///< the close code once it closed
    };
    struct Behaviour {
        /// Answer every audio frame with one final token: " <frame number>".
        bool echo = false;
        /// On the empty frame, send {"tokens":[],"finished":true} and close.
        bool finishOnEnd = true;
        /// Keep only counts of audio, not its heads and arrival times.
        bool countOnly = false;
        /// When set, answer every audio frame with its count of audio processed
        /// (total_audio_proc_ms), which grows at this many times real time from the first
        /// frame and never past what has arrived: a service that works slowly.
        std::optional<double> processingPace;
        /// When set, a start request beyond this many streams open at once is refused as the
        /// service refuses one over its account's concurrency limit.
        std::optional<int> maxConcurrentStreams;
        /// When set, a handshake without "Authorization: Bearer <this>" is refused as the
        /// service refuses a wrong key: the stream opens, gets {"error_code":401,
        /// "error_type":"unauthenticated", ...} at once and is closed.
        QByteArray acceptedKey;
        /// When set, every stream gets this error at once and is closed: 402, the account has
        /// no credit left; 429, it is over its quota.
        std::optional<int> accountError;
    };

    FakeSpeechService();
    explicit FakeSpeechService(Behaviour behaviour);
    ~FakeSpeechService();

    QUrl url() const;
    QList<Stream> streams() const;
    Stream stream(int index) const { return streams().value(index); }
    int streamCount() const { return int(streams().size()); }

    void send(int stream, const QByteArray &text);
    /// Sends one text message of `bytes` letters in frames of `frameBytes`, made and let go on
    /// the service's thread: a broken or hostile service.
    void sendLarge(int stream, qint64 bytes, qint64 frameBytes);
    /// Closes with a closing handshake.
    void close(int stream, int code = 1000);
    /// Drops the connection without one.
    void drop(int stream);
    /// From the next stream on, only this key is taken (a key revoked meanwhile).
    void setAcceptedKey(const QByteArray &key);
    /// Keeps its thread busy for this long: nothing is read meanwhile.
    void stall(std::chrono::milliseconds time);

private:
    class Worker;
    /// Runs `action` on the stream's socket, on the service's thread, and waits for it.
    void onStream(int stream, const std::function<void(QWebSocket &)> &action);

    QThread m_thread;
    Worker *m_worker = nullptr;
};
