#include "single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexavo {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "lexavo.app.instance")

// A launch passes a handful of short URLs; anything longer is not one of ours.
constexpr qint64 maxMessageBytes = 64 * 1024;

// Why `path` is no place for the socket, or nothing when it is a folder only this user can
// enter. lstat, so that a link to somebody else's folder does not pass.
QString privateFolderProblem(const QString &path) {
    struct stat info {};
    if (!QDir::isAbsolutePath(path))
        return QCoreApplication::translate("lexavo::SingleInstance", "%1 is not an absolute path")
            .arg(path);
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QCoreApplication::translate("lexavo::SingleInstance", "%1 cannot be read (%2)")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("lexavo::SingleInstance", "%1 is not a folder")
            .arg(path);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("lexavo::SingleInstance", "%1 belongs to user id %2")
            .arg(path)
            .arg(info.st_uid);
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        return QCoreApplication::translate("lexavo::SingleInstance",
                                           "%1 is open to other users (mode %2)")
            .arg(path, QString::number(info.st_mode & 07777, 8));
    return {};
}

// The user id of the process at the other end: for a client, the process that listened; for
// the running instance, the process that connected. Not the owner of the socket file.
std::optional<uid_t> peerUid(qintptr descriptor) {
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(descriptor), &uid, &gid) != 0)
        return std::nullopt;
    return uid;
#endif
}

// Why the process behind `socket` is not to be trusted, or nothing when it is this user's.
QString strangerProblem(const QLocalSocket &socket) {
    const std::optional<uid_t> uid = peerUid(socket.socketDescriptor());
    if (!uid)
        return QCoreApplication::translate("lexavo::SingleInstance",
                                           "the user of the process behind %1 cannot be told")
            .arg(socket.fullServerName());
    if (*uid != ::geteuid())
        return QCoreApplication::translate("lexavo::SingleInstance",
                                           "%1 is held by a process of another user (user id %2)")
            .arg(socket.fullServerName())
            .arg(*uid);
    return {};
}

} // namespace

SingleInstance::Location SingleInstance::defaultLocation() {
    // Separate homes are separate users to us; a home shared between computers gets one
    // socket per computer.
    const QByteArray identity =
        QDir::homePath().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8();
    const QByteArray digest =
        QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("lexavo-%1").arg(QString::fromLatin1(digest.left(12)));

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString problem = privateFolderProblem(runtime);
        if (problem.isEmpty())
            return {runtime + QLatin1Char('/') + name, {}};
        qCWarning(lcInstance, "XDG_RUNTIME_DIR is not used: %s", qPrintable(problem));
    }
    // Never a predictable name in a shared folder: a folder of our own in this user's home.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {{}, tr("there is no private folder for the instance socket")};
    const QString own = cache + QStringLiteral("/lexavo-run");
    // mkdir gives 0700 or less whatever the umask; an existing folder is checked like any other.
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return {
            {},
            tr("%1 cannot be made (%2)").arg(own, QString::fromLocal8Bit(std::strerror(errno)))};
    if (const QString problem = privateFolderProblem(own); !problem.isEmpty())
        return {{}, problem};
    return {own + QLatin1Char('/') + name, {}};
}

SingleInstance::SingleInstance(Location location, QObject *parent)
    : QObject(parent)
    , m_location(std::move(location)) {
    // No socket options: the private folder keeps others out, and with an access option Qt
    // binds elsewhere and renames onto the name, silently replacing whatever holds it.
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            receive(socket);
    });
}

SingleInstance::Forward SingleInstance::forwardToRunning(const QList<QUrl> &urls, int timeoutMs) {
    if (m_location.path.isEmpty()) {
        m_error = m_location.problem;
        return Forward::Refused;
    }
    QLocalSocket socket;
    socket.connectToServer(m_location.path);
    if (!socket.waitForConnected(timeoutMs)) {
        const auto error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::ConnectionRefusedError)
            return Forward::NoneRunning;
        m_error =
            tr("%1 does not take the addresses (%2)").arg(m_location.path, socket.errorString());
        return Forward::Refused;
    }
    if (const QString problem = strangerProblem(socket); !problem.isEmpty()) {
        socket.abort();
        m_error = tr("%1; nothing was sent to it").arg(problem);
        return Forward::Refused;
    }
    for (const QUrl &url : urls)
        socket.write(url.toEncoded() + '\n');
    socket.flush();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return Forward::Delivered;
}

bool SingleInstance::listen(std::function<void(const QUrl &)> handler) {
    if (m_location.path.isEmpty()) {
        m_error = m_location.problem;
        return false;
    }
    m_handler = std::move(handler);
    if (m_server.listen(m_location.path))
        return true;
    if (m_server.serverError() != QAbstractSocket::AddressInUseError) {
        m_error = tr("%1 cannot be listened on (%2)").arg(m_location.path, m_server.errorString());
        return false;
    }
    // Something has the name. Only what nobody answers on, a leftover of a crash, is cleared.
    QLocalSocket probe;
    probe.connectToServer(m_location.path);
    if (probe.waitForConnected(1000)) {
        const QString stranger = strangerProblem(probe);
        probe.abort();
        m_error = stranger.isEmpty()
                      ? tr("another Lexavo of this user answers on %1").arg(m_location.path)
                      : tr("%1; it was left alone").arg(stranger);
        return false;
    }
    if (probe.error() != QLocalSocket::ConnectionRefusedError) {
        m_error = tr("%1 is in use (%2)").arg(m_location.path, probe.errorString());
        return false;
    }
    QLocalServer::removeServer(m_location.path);
    if (m_server.listen(m_location.path))
        return true;
    m_error = tr("%1 cannot be listened on (%2)").arg(m_location.path, m_server.errorString());
    return false;
}

void SingleInstance::receive(QLocalSocket *socket) {
    // Checked before a byte is read: only this user's own launches may hand over addresses.
    if (const std::optional<uid_t> uid = peerUid(socket->socketDescriptor()); uid != ::geteuid()) {
        qCWarning(lcInstance, "refused a connection from user id %s",
                  uid ? qPrintable(QString::number(*uid)) : "unknown");
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->size() > maxMessageBytes) {
            // A flood is cut off and nothing of it is handed on.
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        socket->deleteLater();
        for (const QByteArray &line : buffer->split('\n')) {
            const QUrl url = QUrl::fromEncoded(line.trimmed(), QUrl::StrictMode);
            if (url.isValid() && !url.isRelative() && m_handler)
                m_handler(url);
        }
    });
}

} // namespace lexavo
