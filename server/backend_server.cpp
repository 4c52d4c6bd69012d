#include "backend_server.h"

#include "api/word_list_translator.h"
#include "net/guarded_tcp_server.h"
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

BackendServer::~BackendServer() {
    // Sessions hold sockets the HTTP server's listener owns; they go while it is still there.
    qDeleteAll(findChildren<TranscriptionSession *>(Qt::FindDirectChildrenOnly));
}

quint16 BackendServer::listen(quint16 port) {
    auto *listener = new GuardedTcpServer(m_limits, m_gate);
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        delete listener;
        return 0;
    }
    m_http.bind(listener);
    listener->followHttpServer();
    m_port = listener->serverPort();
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
        const SessionContext context{*m_verifier, *m_recognisers, m_recorder,
                                     m_limits,    m_gate,         m_metrics};
        auto *session = new TranscriptionSession(std::move(socket), ++m_connections, context, this);
        connect(session, &TranscriptionSession::finished, session, &QObject::deleteLater);
    }
}

} // namespace lexavo::server
