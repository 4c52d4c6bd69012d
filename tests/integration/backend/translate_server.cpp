#include "translate_server.h"

#include "api/api_routes.h"
#include "scripted_recogniser.h"

#include <QJsonDocument>

using namespace lexavo::server;

TranslateServer::TranslateServer()
    : m_server(std::make_unique<AcceptedTokensVerifier>(QSet<QString>{acceptedToken}),
               std::make_unique<ScriptedRecogniserFactory>()) {
    // The same routes lexavo-server serves; the translate route is kept for scripting.
    registerApiRoutes(m_server);
    m_route = m_server.findChild<TranslateRoute *>();
    m_server.listen();
}

QUrl TranslateServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()));
}

void TranslateServer::answer(int status, const QByteArray &body, int delayMs,
                             const QByteArray &contentType) {
    TranslateRoute::ScriptedAnswer scripted;
    scripted.status = status;
    scripted.body = body;
    scripted.contentType = contentType;
    scripted.delay = std::chrono::milliseconds(delayMs);
    m_route->enqueue(scripted);
}

void TranslateServer::dropConnection() {
    TranslateRoute::ScriptedAnswer scripted;
    scripted.closeConnection = true;
    scripted.sticky = true;
    m_route->enqueue(scripted);
}

QList<TranslateServer::Request> TranslateServer::requests() const {
    QList<Request> out;
    const QList<RecordedEvent> &events = m_server.journal().events();
    for (qsizetype i = m_firstEvent; i < events.size(); ++i) {
        const RecordedEvent &event = events[i];
        if (event.kind != QLatin1String("api_request"))
            continue;
        Request request;
        request.method = event.detail.value(QStringLiteral("method")).toString();
        request.path = event.detail.value(QStringLiteral("path")).toString();
        request.headers = event.detail.value(QStringLiteral("headers")).toObject();
        request.body = event.detail.value(QStringLiteral("body")).toString().toUtf8();
        request.json = QJsonDocument::fromJson(request.body).object();
        out.append(request);
    }
    return out;
}

void TranslateServer::forgetRequests() {
    m_firstEvent = m_server.journal().events().size();
}

void TranslateServer::reset() {
    m_route->clearScript();
    forgetRequests();
}
