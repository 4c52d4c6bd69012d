#pragma once

#include <QLocalServer>
#include <QObject>
#include <QUrl>
#include <functional>

namespace lexavo {

/// One running Lexavo per user: a later launch hands the URLs it was given to the first one
/// and ends. Both ends make sure the other is a process of the same user before anything
/// passes, and what arrives is only ever treated as URLs to open.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// Where the socket lives, or, when `path` is empty, why there is no safe place for it.
    struct Location {
        QString path;
        QString problem;
    };
    /// A file in $XDG_RUNTIME_DIR when that folder is this user's and closed to others (0700);
    /// otherwise in a folder of our own under the user's cache folder, made 0700 and checked.
    static Location defaultLocation();

    explicit SingleInstance(Location location = defaultLocation(), QObject *parent = nullptr);

    enum class Forward {
        Delivered,   ///< a running instance of this user took the URLs; this launch should end
        NoneRunning, ///< nobody holds the name; this launch becomes the running instance
        Refused,     ///< nothing was sent and errorString() says why; this launch runs alone
    };
    Forward forwardToRunning(const QList<QUrl> &urls, int timeoutMs = 1000);

    /// Becomes the running instance; every valid URL a later launch of this user sends goes to
    /// `handler`. False, with errorString(), when the name cannot be held safely: whatever
    /// holds it is left alone.
    bool listen(std::function<void(const QUrl &)> handler);

    QString errorString() const { return m_error; }
    QString path() const { return m_location.path; }

private:
    void receive(class QLocalSocket *socket);

    Location m_location;
    QString m_error;
    QLocalServer m_server;
    std::function<void(const QUrl &)> m_handler;
};

} // namespace lexavo
