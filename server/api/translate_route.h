#pragma once

#include "text_translator.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <chrono>
#include <memory>

class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

namespace lexavo::server {

class ApiExchange;
class BackendServer;

/// POST /api/translate/. Answers with its translator for verified callers, or, while any
/// are queued, with scripted answers that let tests exercise every answer a client may get.
/// A pair the translator cannot serve gets 422, a failed translation 503, both with "detail".
/// Each request is recorded as an "api_request" event (connection 0) in the server's record.
class TranslateRoute : public QObject {
    Q_OBJECT
public:
    /// One answer, used for one request.
    struct ScriptedAnswer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        std::chrono::milliseconds delay{0};
        /// Drop the connection instead of answering.
        bool closeConnection = false;
        /// Written to the connection as they stand, in place of an HTTP answer.
        std::optional<QByteArray> rawBytes;
        /// Kept for every later request instead of being used up (HTTP clients resend a
        /// request whose connection dropped before any answer).
        bool sticky = false;
    };

    TranslateRoute(BackendServer &server, std::shared_ptr<const TextTranslator> translator);
    ~TranslateRoute() override;

    void enqueue(const ScriptedAnswer &answer) { m_script.append(answer); }
    void clearScript() { m_script.clear(); }

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void translateAway(const QByteArray &body, std::shared_ptr<QHttpServerResponder> responder,
                       const QPointer<QTcpSocket> &socket, std::shared_ptr<ApiExchange> exchange);
    static ScriptedAnswer translatorAnswer(const TextTranslator &translator,
                                           const QByteArray &requestBody);

    BackendServer &m_server;
    std::shared_ptr<const TextTranslator> m_translator;
    QList<ScriptedAnswer> m_script;
    struct Pending {
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        std::shared_ptr<ApiExchange> exchange;
    };
    QHash<quint64, Pending> m_pending;
    quint64 m_lastPendingId = 0;
    // A translator may start a program or wait for one; the network thread never does.
    QThreadPool m_workers;
};

/// Adds the route to the server, owned by it; the route is returned so that tests can script it.
TranslateRoute *registerTranslateRoute(BackendServer &server);

} // namespace lexavo::server
