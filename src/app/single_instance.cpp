#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <unistd.h>

namespace lexavo {

namespace {
// A launch passes a handful of short URLs; anything longer is not one of ours.
constexpr qint64 maxMessageBytes = 64 * 1024;
} // namespace

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name)) {
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
}

QString SingleInstance::defaultName() {
    const QByteArray home = QDir::homePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("lexavo-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest.left(12)));
}

bool SingleInstance::forwardToRunning(const QList<QUrl> &urls, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    for (const QUrl &url : urls)
        socket.write(url.toEncoded() + '\n');
    socket.flush();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen(std::function<void(const QUrl &)> handler) {
    m_handler = std::move(handler);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            receive(socket);
    });
    if (m_server.listen(m_name))
        return true;
    // Nobody answered on the name (checked by the caller), so it is left over from a crash.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void SingleInstance::receive(QLocalSocket *socket) {
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
        buffer->append(socket->readAll());
        if (buffer->size() > maxMessageBytes)
            socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        socket->deleteLater();
        if (buffer->size() > maxMessageBytes)
            return;
        for (const QByteArray &line : buffer->split('\n')) {
            const QUrl url = QUrl::fromEncoded(line.trimmed(), QUrl::StrictMode);
            if (url.isValid() && !url.isRelative() && m_handler)
                m_handler(url);
        }
    });
}

} // namespace lexavo
