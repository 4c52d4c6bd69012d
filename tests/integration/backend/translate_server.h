#pragma once

#include "api/translate_route.h"
#include "backend_server.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QUrl>

/// lexavo-server's core on 127.0.0.1 with its API routes (translate, login sync), started
/// in-process.
class TranslateServer {
public:
    /// The only ID token the server's verifier accepts.
    static inline const QString acceptedToken = QStringLiteral("good-token");

    /// One request as the server recorded it.
    struct Request {
        QString method;
        QString path;
        QJsonObject headers; ///< lower-case names
        QByteArray body;
        QJsonObject json; ///< the body parsed, empty when it is no JSON object
    };

    TranslateServer();

    bool isListening() const { return m_server.port() != 0; }
    QUrl baseUrl() const;
    lexavo::server::TranslateRoute &route() { return *m_route; }

    /// Queues a scripted answer: `status` with a JSON or plain body, after `delay` ms.
    void answer(int status, const QByteArray &body, int delayMs = 0,
                const QByteArray &contentType = "application/json");
    /// Drops the connection of this and every later request until `reset`.
    void dropConnection();

    /// Requests recorded since the last `forgetRequests`.
    QList<Request> requests() const;
    void forgetRequests();
    /// Forgets requests and unused scripted answers: a fresh start for the next test.
    void reset();

private:
    mutable lexavo::server::BackendServer m_server; // its journal is read from const members
    lexavo::server::TranslateRoute *m_route = nullptr;
    qsizetype m_firstEvent = 0;
};
