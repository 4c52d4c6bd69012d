#pragma once

#include "domain/socket_owner.h"

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QUrl>
#include <optional>

namespace lexavo {

/// The app's own backend for "On this computer": `lexavo-server` with the on-device engine (or
/// relaying the user's speech service with their key), run as a child process on 127.0.0.1 and
/// a free port, accepting only a token made for this launch and only this user's connections.
/// The token reaches the server through its standard input and the key through a pipe of its
/// own, never its command line or environment. The server dies with the app, and is started again
/// once, on a fresh port, if it dies on its own: the port it leaves is anyone's to take.
class LocalServer : public QObject {
    Q_OBJECT
public:
    /// The speech service to relay to, and the user's key for it.
    struct Relay {
        QUrl url; ///< empty: the server's own default
        QString key;
    };

    explicit LocalServer(QString program, QObject *parent = nullptr);
    ~LocalServer() override;

    /// `lexavo-server` installed next to `lexavo`, else where the build tree puts it; empty
    /// when there is none.
    static QString findProgram();

    /// Starts it unless it runs; `ready` or `failed` follows.
    void start();
    void stop();
    /// What the next start runs: the relay, or (none) this computer's own engine.
    void setRelay(std::optional<Relay> relay) { m_relay = std::move(relay); }
    /// The user's voice transform, which this computer's engine uses when it exists and fits
    /// (from the next start on).
    void setVoiceTransform(const QString &file) { m_voiceTransform = file; }
    QString program() const { return m_program; }
    /// Whether the server started last relays.
    bool relays() const { return m_launchedRelay; }
    /// Stops a running server and starts it with what `setRelay` said, on a fresh port;
    /// `ready` follows, as after `start`.
    void relaunch();
    bool isReady() const { return m_ready; }
    /// http://127.0.0.1:<port> once ready.
    QUrl url() const;
    QString token() const { return m_token; }
    /// What its engine serves: {"transcription": [codes], "translation": {source: [targets]}}.
    QJsonObject languages() const { return m_languages; }
    qint64 processId() const { return m_process.processId(); }
    /// Whether the far end of a connection from `local` to `peer` is one of this user's own
    /// sockets: another account may have taken the port of a server that died.
    static bool isOwnPeer(const TcpEnd &local, const TcpEnd &peer);

signals:
    void ready();
    /// It could not be started, or died again after its one restart.
    void failed(const QString &why);
    /// It died on its own; it is being started again on a fresh port, and `ready` says when
    /// url() is the new one.
    void restarting(const QString &why);

private:
    void launch();
    void readOutput();
    void onFinished();

    const QString m_program;
    QProcess m_process;
    QString m_token;
    quint16 m_port = 0;
    QJsonObject m_languages;
    QByteArray m_output;
    std::optional<Relay> m_relay;
    QString m_voiceTransform;
    bool m_launchedRelay = false;
    bool m_ready = false;
    bool m_stopping = false;
    bool m_restarted = false;
};

} // namespace lexavo
