/*
 * Runs the HTTP API and the transcription sockets on one listener and shuts them down in order.
 * Each accepted socket becomes a child session; counts of open sessions and open exchanges tell
 * when a drain is complete. drain() closes the listener and starts a grace timer, and either both
 * counts reaching zero or the last timer leads to finishDrain(), which emits `drained` once.
 */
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
                     // A plain request gets 426. A real upgrade is left unanswered here and
                     // arrives later through acceptSockets().
                     if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
                         responder.write(QHttpServerResponder::StatusCode::UpgradeRequired);
                 });
}

// Left to the QObject destructor, the sessions would be deleted only after m_http and the other
// members were gone.
BackendServer::~BackendServer() {
    // Sessions hold sockets the HTTP server's listener owns; they go while it is still there.
    qDeleteAll(findChildren<TranscriptionSession *>(Qt::FindDirectChildrenOnly));
}

quint16 BackendServer::listen(quint16 port, const QHostAddress &address) {
    auto *listener = new GuardedTcpServer(m_limits, m_gate);
    listener->setOnlyUser(m_onlyUser);
    listener->setRefusalHandler([this](const QHostAddress &peer, int status, const QString &why) {
        logRefusal(peer, status, why);
    });
    // Until bind() hands it to the HTTP server, the listener has no owner, so a failed listen must
    // delete it here.
    if (!listener->listen(address, port)) {
        delete listener;
        return 0;
    }
    m_http.bind(listener);
    listener->followHttpServer();
    m_listener = listener;
    // Asked from the listener because the requested port may have been 0.
    m_port = listener->serverPort();
    return m_port;
}

void BackendServer::logRefusal(const QHostAddress &peer, int status, const QString &reason) {
    m_metrics.connectionRefused(QString::number(status));
    m_accessLog.write({{QStringLiteral("event"), QStringLiteral("refused")},
                       {QStringLiteral("peer"), peer.toString()},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("outcome"), reason}});
}

void BackendServer::checkReady(ReadinessCheck::Callback done) {
    if (m_draining) {
        done(false, QStringLiteral("the server is shutting down"));
        return;
    }
    // The verifier may answer later. If the server is gone by then, `done` is not called at all.
    const QPointer<BackendServer> alive(this);
    m_verifier->checkReady([alive, done](bool ready, const QString &problem) {
        if (!alive)
            return;
        // A verifier problem is reported as it is, without asking the engine; with no engine check
        // set, the verifier's answer is final.
        if (!ready || !alive->m_engineReady)
            done(ready, problem);
        else
            alive->m_engineReady->check(done);
    });
}

// Only the first call counts, so a later one cannot change the grace period. With a grace of 10 s,
// sessions still open are told to shut down at 10 s and `drained` comes at about 13 s at the
// latest.
void BackendServer::drain(std::chrono::milliseconds grace) {
    if (m_draining)
        return;
    m_draining = true;
    if (m_listener)
        m_listener->close();
    m_grace.setSingleShot(true);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        for (TranscriptionSession *session :
             findChildren<TranscriptionSession *>(Qt::FindDirectChildrenOnly))
            session->shutDown(QStringLiteral("The server is shutting down; connect again."));
        // A client that never answers the close is not waited for.
        m_lastCall.setSingleShot(true);
        connect(&m_lastCall, &QTimer::timeout, this, &BackendServer::finishDrain);
        m_lastCall.start(std::chrono::seconds(3));
    });
    m_grace.start(grace);
    // Queued, so that a server with nothing open emits `drained` after drain() has returned, not
    // from inside it.
    QMetaObject::invokeMethod(this, &BackendServer::checkDrained, Qt::QueuedConnection);
}

void BackendServer::exchangeFinished() {
    --m_exchangesOpen;
    checkDrained();
}

void BackendServer::checkDrained() {
    if (m_draining && m_sessionsOpen <= 0 && m_exchangesOpen <= 0)
        finishDrain();
}

void BackendServer::finishDrain() {
    // The counts and the last-call timer can both lead here; the flag lets only the first one
    // through.
    if (std::exchange(m_drainFinished, true))
        return;
    m_grace.stop();
    m_lastCall.stop();
    emit drained();
}

QString BackendServer::bearerToken(const QHttpServerRequest &request) {
    const QByteArray prefix = "Bearer ";
    // An Authorization header with another scheme is passed over and the search goes on.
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

// Without a token `done` runs before this returns, so callers must cope with both an immediate and
// a late call.
void BackendServer::bearerIdentity(const QHttpServerRequest &request, VerifyCallback done) const {
    const QString token = bearerToken(request);
    if (token.isEmpty())
        done(std::nullopt);
    else
        m_verifier->verifyAsync(token, std::move(done));
}

void BackendServer::acceptSockets() {
    // Takes everything that is pending, since one signal may find several sockets waiting.
    while (m_http.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http.nextPendingWebSocketConnection();
        if (!socket)
            continue;
        const SessionContext context{*m_verifier, *m_recognisers, m_journal,   m_limits,
                                     m_gate,      m_metrics,      m_accessLog, m_userSessions};
        // Numbering starts at 1, which keeps 0 free for API requests in the journal.
        auto *session = new TranscriptionSession(std::move(socket), ++m_connections, context, this);
        ++m_sessionsOpen;
        connect(session, &TranscriptionSession::finished, session, &QObject::deleteLater);
        // Counted down when the session is destroyed, not when it reports finished, so a drain
        // waits until its object is really gone.
        connect(session, &QObject::destroyed, this, [this] {
            --m_sessionsOpen;
            checkDrained();
        });
    }
}

} // namespace lexavo::server
