#pragma once

#include "text_translator.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <chrono>
#include <memory>

class QHttpServerRequest;
class QHttpServerResponder;

namespace lexavo::server {

class BackendServer;

/// POST /api/translate/. Answers with its translator for verified callers, or, while any
/// are queued, with scripted answers that let tests exercise every answer a client may get.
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

    TranslateRoute(BackendServer &server, std::unique_ptr<TextTranslator> translator);

    void enqueue(const ScriptedAnswer &answer) { m_script.append(answer); }
    void clearScript() { m_script.clear(); }

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    ScriptedAnswer translatorAnswer(const QByteArray &requestBody) const;

    BackendServer &m_server;
    std::unique_ptr<TextTranslator> m_translator;
    QList<ScriptedAnswer> m_script;
};

/// Adds the route to the server, owned by it; the route is returned so that tests can script it.
TranslateRoute *registerTranslateRoute(BackendServer &server);

} // namespace lexavo::server
