#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>
#include <functional>

namespace lexavo {

/// One running Lexavo per user: a later launch hands the URLs it was given to the first one
/// and ends. What arrives is only ever treated as URLs to open, nothing more.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// `name` is the local socket's name; the default one is private to this user.
    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);

    static QString defaultName();

    /// True when a running instance took `urls`; this process should then end.
    bool forwardToRunning(const QList<QUrl> &urls, int timeoutMs = 1000);
    /// Becomes the running instance; every valid URL a later launch sends goes to `handler`.
    bool listen(std::function<void(const QUrl &)> handler);

private:
    void receive(class QLocalSocket *socket);

    QString m_name;
    QLocalServer m_server;
    std::function<void(const QUrl &)> m_handler;
};

} // namespace lexavo
