#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <chrono>

namespace lexavo::server {

/// How much a client may send, how long it may take, and how many connections may wait
/// unauthenticated. Every limit is enforced before the data is buffered; the defaults leave the
/// app (3.2 kB audio frames every 100 ms, a ping every 20 s, small JSON requests) far inside.
struct ServerLimits {
    /// Auth, configuration (with a user's context of up to about 10,000 characters) and pings.
    qint64 maxTextMessageBytes = 64 * 1024;
    /// One audio frame: two seconds of 16 kHz mono, room for a capture thread that fell behind.
    qint64 maxAudioFrameBytes = 64 * 1024;
    /// An HTTP body: the translate route's 20,000 characters, even escaped as \uXXXX, plus the
    /// envelope.
    qint64 maxRequestBodyBytes = 128 * 1024;
    /// An HTTP request line with its headers (an ID token is 1-2 kB).
    qint64 maxRequestHeadBytes = 16 * 1024;

    /// From connecting, or from the last answer on a kept-alive connection, to a complete
    /// request (or the socket upgrade).
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(10)};
    /// From the socket upgrade to the auth message.
    std::chrono::milliseconds authTimeout{std::chrono::seconds(10)};
    /// A session that sends nothing for this long is closed (the app pings every 20 s).
    std::chrono::milliseconds sessionIdleTimeout{std::chrono::seconds(60)};

    /// Connections not (yet) authenticated, server-wide; the oldest gives way to a new one.
    int maxUnauthenticated = 256;
    /// Unauthenticated connections from one peer address; more are refused with 429.
    int maxUnauthenticatedPerPeer = 32;
    /// Sessions one user may have open at once (a few devices, a reconnect in flight).
    int maxSessionsPerUser = 4;

    /// The largest frame or message the socket may take, whichever its kind.
    qint64 maxSocketMessageBytes() const {
        return std::max(maxTextMessageBytes, maxAudioFrameBytes);
    }

    /// One setting by name, for --limit name=value and the configuration file.
    struct Setting {
        QString name;
        QString unit; ///< "bytes", "ms" or "connections"
        QString summary;
    };
    static QList<Setting> settings();
    /// Sets a named limit from its text; returns a description of the problem, or empty.
    QString set(const QString &name, const QString &value);
    qint64 value(const QString &name) const;
};

} // namespace lexavo::server
