#include "backend_server.h"

#include "api/word_list_translator.h"
#include "transcription_session.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace lexavo::server {

BackendServer::BackendServer(std::unique_ptr<TokenVerifier> verifier,
                             std::unique_ptr<RecogniserFactory> recognisers,
                             std::shared_ptr<const TextTranslator> translator, QObject *parent)
    : QObject(parent)
    , m_verifier(std::move(verifier))
    , m_recognisers(std::move(recognisers))
    , m_translator(translator ? std::move(translator) : std::make_shared<WordListTranslator>()) {
    connect(&m_http, &QAbstractHttpServer::newWebSocketConnection, this,
            &BackendServer::acceptSockets);
    // The HTTP server hands an upgrade request to the socket server only when a route claims it;
    // claiming it means writing nothing here.
    m_http.route(QStringLiteral("/ws/transcribe/"),
                 [](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
                         responder.write(QHttpServerResponder::StatusCode::UpgradeRequired);
                 });
}

BackendServer::~BackendServer() = default;

quint16 BackendServer::listen(quint16 port) {
    m_port = m_http.listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString BackendServer::bearerToken(const QHttpServerRequest &request) {
    const QByteArray prefix = "Bearer ";
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0 && value.startsWith(prefix))
            return QString::fromUtf8(value.mid(prefix.size()).trimmed());
    }
    return {};
}

std::optional<QString> BackendServer::bearerIdentity(const QHttpServerRequest &request) const {
    const QString token = bearerToken(request);
    return token.isEmpty() ? std::nullopt : m_verifier->verify(token);
}

void BackendServer::bearerIdentity(const QHttpServerRequest &request, VerifyCallback done) const {
    const QString token = bearerToken(request);
    if (token.isEmpty())
        done(std::nullopt);
    else
        m_verifier->verifyAsync(token, std::move(done));
}

void BackendServer::acceptSockets() {
    while (m_http.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http.nextPendingWebSocketConnection();
        if (!socket)
            continue;
        auto *session = new TranscriptionSession(std::move(socket), ++m_connections, *m_verifier,
                                                 *m_recognisers, m_recorder, this);
        connect(session, &TranscriptionSession::finished, session, &QObject::deleteLater);
    }
}

} // namespace lexavo::server
