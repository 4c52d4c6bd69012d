#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <memory>

namespace lexavo::server {

class ServerMetrics;

/// What a recogniser may do with the client connection it serves.
class RecogniserSink {
public:
    virtual ~RecogniserSink() = default;
    /// Tells the client that the session is ready for configuration and audio.
    virtual void acknowledge(const QJsonObject &message) = 0;
    virtual void sendText(const QByteArray &frame) = 0;
    virtual void sendBinary(const QByteArray &frame) = 0;
    virtual void close(int code, const QString &reason) = 0;
    /// Drops the connection without a closing handshake.
    virtual void abort() = 0;
    /// The server's counters, for what only the recogniser sees (audio relayed, upstream errors).
    virtual ServerMetrics &metrics() = 0;
};

/// One recognition session behind one authenticated client connection. It decides when the
/// session is ready (the acknowledgement) and turns configuration and audio into token messages.
class Recogniser {
public:
    virtual ~Recogniser() = default;
    /// The client's token was accepted; the sink lives at least as long as the recogniser.
    virtual void begin(RecogniserSink &sink) = 0;
    virtual void configure(const QJsonObject &config) = 0;
    virtual void audio(QByteArrayView pcm16) = 0;
    virtual void endOfAudio() = 0;
};

/// Makes the recogniser for the n-th accepted connection (counted from 1).
class RecogniserFactory {
public:
    virtual ~RecogniserFactory() = default;
    virtual std::unique_ptr<Recogniser> create(int connection) = 0;
};

} // namespace lexavo::server
