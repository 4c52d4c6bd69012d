/*
 * Answers translation requests either from a queue of scripted answers or, when that is empty, by
 * having the caller's token verified and the text translated on a worker thread. The responder,
 * socket and exchange of a request stay on the network thread in m_pending; the worker gets only
 * an id, the body and a shared translator, and its answer is queued back under that id. Both paths
 * end in deliver(), which records the outcome in the exchange before it touches the connection.
 */
#include "translate_route.h"

#include "../backend_server.h"
#include "api_exchange.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace lexavo::server {

namespace {

TranslateRoute::ScriptedAnswer jsonAnswer(int status, const QJsonObject &body) {
    TranslateRoute::ScriptedAnswer answer;
    answer.status = status;
    answer.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return answer;
}

TranslateRoute::ScriptedAnswer detail(int status, const QString &text) {
    return jsonAnswer(status, {{QStringLiteral("detail"), text}});
}

// The responder only holds a raw socket; a client that went away during a delay must not
// be written to.
void deliver(const TranslateRoute::ScriptedAnswer &answer, QHttpServerResponder &responder,
             const QPointer<QTcpSocket> &socket, ApiExchange &exchange) {
    // Zero status and zero size record that no HTTP answer went out.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        exchange.answered(0, 0);
        return;
    }
    if (answer.closeConnection) {
        exchange.answered(0, 0);
        socket->abort();
        return;
    }
    // Raw bytes take the place of body and content type; the status then only goes into the
    // record. disconnectFromHost() still sends what is buffered before it closes, where abort()
    // above would discard it.
    if (answer.rawBytes) {
        exchange.answered(answer.status, answer.rawBytes->size());
        socket->write(*answer.rawBytes);
        socket->disconnectFromHost();
        return;
    }
    exchange.answered(answer.status, answer.body.size());
    responder.write(answer.body, {{"Content-Type", answer.contentType}},
                    QHttpServerResponder::StatusCode(answer.status));
}

} // namespace

TranslateRoute::TranslateRoute(BackendServer &server,
                               std::shared_ptr<const TextTranslator> translator)
    : QObject(&server)
    , m_server(server)
    , m_translator(std::move(translator)) {
    m_workers.setMaxThreadCount(std::max(1, m_translator->parallelism()));
    // The route names no method, so a GET also reaches handle() and is recorded and answered with
    // 405.
    server.http().route(
        QStringLiteral("/api/translate/"),
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
}

// The socket has to be read from the responder before the responder is moved from. A waiting
// script bypasses the token check: with one non-sticky answer queued, the first POST gets it
// without a token and the second goes to the verifier.
void TranslateRoute::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder) {
    auto exchange = std::make_shared<ApiExchange>(m_server, request, QStringLiteral("translate"));
    const QPointer<QTcpSocket> socket(responder.socket());
    if (request.method() == QHttpServerRequest::Method::Post && m_script.isEmpty()) {
        // The verifier may have to fetch keys first; the request is gone by then.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        const QPointer<TranslateRoute> alive(this);
        m_server.bearerIdentity(request, [alive, body = request.body(), held, socket,
                                          exchange](std::optional<QString> identity) {
            if (!alive)
                return;
            if (!identity) {
                deliver(detail(401, QStringLiteral("A valid ID token is required.")), *held, socket,
                        *exchange);
                return;
            }
            exchange->setUser(*identity);
            alive->translateAway(body, held, socket, exchange);
        });
        return;
    }
    // A request that is not a POST uses up no scripted answer. A sticky answer stays at the head,
    // so anything queued behind it waits until clearScript().
    ScriptedAnswer answer;
    if (request.method() != QHttpServerRequest::Method::Post)
        answer = detail(405, QStringLiteral("Method not allowed."));
    else
        answer = m_script.first().sticky ? m_script.first() : m_script.takeFirst();

    if (answer.delay.count() <= 0) {
        deliver(answer, responder, socket, *exchange);
        return;
    }
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // With this object as its context, the timer does not fire once the route is gone.
    QTimer::singleShot(answer.delay, this, [answer, held, socket, exchange] {
        deliver(answer, *held, socket, *exchange);
    });
}

void TranslateRoute::translateAway(const QByteArray &body,
                                   std::shared_ptr<QHttpServerResponder> responder,
                                   const QPointer<QTcpSocket> &socket,
                                   std::shared_ptr<ApiExchange> exchange) {
    // The responder stays on this thread: the worker only sees the body and an id.
    const quint64 id = ++m_lastPendingId;
    m_pending.insert(id, {std::move(responder), socket, std::move(exchange)});
    // The worker holds its own reference to the translator. Requests beyond the pool's thread
    // count wait in its queue.
    m_workers.start([this, id, body, translator = m_translator] {
        const ScriptedAnswer answer = translatorAnswer(*translator, body);
        QMetaObject::invokeMethod(
            this,
            [this, id, answer] {
                // take() removes the entry even when the client has left, so m_pending does not
                // grow with abandoned requests.
                const Pending pending = m_pending.take(id);
                if (pending.responder)
                    deliver(answer, *pending.responder, pending.socket, *pending.exchange);
            },
            Qt::QueuedConnection);
    });
}

// Blocks until running and queued translations have returned, because each still uses this object
// to post its answer.
TranslateRoute::~TranslateRoute() {
    // Answers still being translated are posted to this object; they are dropped with it.
    m_workers.waitForDone();
}

// Runs on a worker thread, hence static: it works from its arguments alone.
TranslateRoute::ScriptedAnswer TranslateRoute::translatorAnswer(const TextTranslator &translator,
                                                                const QByteArray &requestBody) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(requestBody, &error);
    const QJsonObject body = document.object();
    const QJsonValue text = body.value(QStringLiteral("text"));
    const QJsonValue target = body.value(QStringLiteral("target_language"));
    const QJsonValue source = body.value(QStringLiteral("source_language"));
    if (error.error != QJsonParseError::NoError || !document.isObject() || !text.isString() ||
        !target.isString() || !(source.isUndefined() || source.isString()))
        return detail(400, QStringLiteral("Expected {\"text\", \"target_language\", "
                                          "optional \"source_language\"} as texts."));
    // size() counts UTF-16 units: 20000 pass, 20001 get 413, and an emoji outside the basic plane
    // counts as two.
    if (text.toString().size() > 20000)
        return detail(413, QStringLiteral("The text is too long."));

    const std::optional<QString> sourceCode =
        source.isString() ? std::optional(source.toString()) : std::nullopt;
    const TranslationOutcome outcome =
        translator.translate(text.toString(), sourceCode, target.toString());
    // A status set by the translator wins over the general ones: a failure with 429 is sent as 429
    // even if marked unsupported.
    if (!outcome.ok())
        return detail(outcome.status        ? outcome.status
                      : outcome.unsupported ? 422
                                            : 503,
                      outcome.problem);
    return jsonAnswer(200, {{QStringLiteral("translated_text"), outcome.text}});
}

TranslateRoute *registerTranslateRoute(BackendServer &server) {
    return new TranslateRoute(server, server.translator());
}

} // namespace lexavo::server
