#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QList>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

/// One request as a loopback peer received it.
struct RecordedRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
    /// The body read as an HTML form (application/x-www-form-urlencoded).
    QUrlQuery form() const;
};

/// An HTTP server on 127.0.0.1 that records every request and answers through one handler.
class LoopbackHttpServer {
public:
    using Handler = std::function<QHttpServerResponse(const RecordedRequest &)>;

    LoopbackHttpServer();
    bool isListening() const { return m_port != 0; }
    QUrl url(const QString &path = QString()) const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QList<RecordedRequest> requests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    Handler m_handler;
};

QHttpServerResponse jsonResponse(const QByteArray &json, int status = 200);
