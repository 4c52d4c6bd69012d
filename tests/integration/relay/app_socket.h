#pragma once

#include "transport/socket_protocol.h"

#include <QTest>
#include <QWebSocket>

// The app's side of the transcription socket: sends the auth message once connected (when given
// a token), keeps every text exactly as it arrived, and reads them as the app does.
struct AppSocket {
    explicit AppSocket(const QUrl &url, const QString &token = {}) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString &text) { texts.append(text.toUtf8()); });
        if (!token.isEmpty())
            QObject::connect(&socket, &QWebSocket::connected, [this, token] {
                socket.sendTextMessage(QString::fromUtf8(lexavo::makeAuthMessage(token)));
            });
        socket.open(url);
    }
    int classified(lexavo::ServerMessage::Kind kind) const {
        return int(std::count_if(texts.cbegin(), texts.cend(), [kind](const QByteArray &text) {
            return lexavo::classifyServerMessage(text).kind == kind;
        }));
    }
    bool acknowledged() {
        return QTest::qWaitFor(
            [this] { return classified(lexavo::ServerMessage::Kind::Authenticated) > 0; }, 5000);
    }
    bool closed() {
        return QTest::qWaitFor(
            [this] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }
    /// The text of the last message as the app shows it (an error, a warning).
    QString lastText() const {
        return texts.isEmpty() ? QString() : lexavo::classifyServerMessage(texts.last()).text;
    }

    QWebSocket socket;
    QList<QByteArray> texts;
};
