#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A service host that never opens a stream: it answers every handshake with `status` (an
// HTTP status line), or with nothing at all, and counts who came.
struct ClosedService {
    explicit ClosedService(QByteArray status)
        : answer(std::move(status)) {
        server.listen(QHostAddress::LocalHost, 0);
        port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    if (!answer.isEmpty())
                        socket->write("HTTP/1.1 " + answer + "\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/transcribe-websocket").arg(port));
    }

    QByteArray answer;
    QTcpServer server; ///< closing it leaves nobody listening at `url()`
    quint16 port = 0;
    int connections = 0;
};
