#pragma once

#include "api/text_translator.h"
#include "event_journal.h"
#include "net/connection_gate.h"
#include "ops/access_log.h"
#include "ops/readiness_check.h"
#include "ops/server_metrics.h"
#include "recogniser.h"
#include "server_limits.h"
#include "token_verifier.h"

#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <sys/types.h>

class QHttpServerRequest;

namespace lexavo::server {

class GuardedTcpServer;

/// The backend: the transcription socket at /ws/transcribe/ and the HTTP API on the same port,
/// on loopback unless told otherwise. API routes are added on `http()` (see api/api_routes.h).
class BackendServer : public QObject {
    Q_OBJECT
public:
    /// Without a translator the API translates from a small built-in word list.
    BackendServer(std::unique_ptr<TokenVerifier> verifier,
                  std::unique_ptr<RecogniserFactory> recognisers,
                  std::shared_ptr<const TextTranslator> translator = {}, QObject *parent = nullptr);
    ~BackendServer() override;

    /// Takes effect for connections accepted from then on.
    void setLimits(const ServerLimits &limits) { m_limits = limits; }
    const ServerLimits &limits() const { return m_limits; }
    const ConnectionGate &gate() const { return m_gate; }
    /// Connections from these addresses are many users' (a proxy in front); see ConnectionGate.
    void setProxies(QList<QHostAddress> proxies) { m_gate.setSharedPeers(std::move(proxies)); }
    /// Serves only this user of the machine (its own app): other accounts' connections are
    /// dropped as they come, and /metrics needs an accepted token. Call before listen().
    void setOnlyUser(std::optional<uid_t> user) { m_onlyUser = user; }
    std::optional<uid_t> onlyUser() const { return m_onlyUser; }
    ServerMetrics &metrics() { return m_metrics; }
    AccessLog &accessLog() { return m_accessLog; }
    /// What the engine needs before the server is ready (GET /readyz), besides the verifier.
    void setEngineReadiness(std::shared_ptr<ReadinessCheck> check) {
        m_engineReady = std::move(check);
    }
    /// Ready: not draining, the verifier has its keys, the engine its upstream.
    void checkReady(ReadinessCheck::Callback done);

    /// Listens on `address` (127.0.0.1 unless given); port 0 picks a free one. Returns the
    /// port, or 0 on failure.
    quint16 listen(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const { return m_port; }

    /// Stops accepting connections, lets open sessions run for up to `grace`, then closes them
    /// with a clear error; `drained` follows once nothing is open any more.
    void drain(std::chrono::milliseconds grace);
    bool isDraining() const { return m_draining; }
    /// Requests being answered and sessions open; a drain waits for both.
    void exchangeStarted() { ++m_exchangesOpen; }
    void exchangeFinished();

    QHttpServer &http() { return m_http; }
    EventJournal &journal() { return m_journal; }
    const TokenVerifier &verifier() const { return *m_verifier; }
    std::shared_ptr<const TextTranslator> translator() const { return m_translator; }

    /// The identity behind the request's "Authorization: Bearer <token>", if it verifies with
    /// what the verifier already holds.
    std::optional<QString> bearerIdentity(const QHttpServerRequest &request) const;
    /// The same, waiting for the verifier when it must fetch keys first. The request is read
    /// before this returns; `done` may run later, never after this server is destroyed.
    void bearerIdentity(const QHttpServerRequest &request, VerifyCallback done) const;
    /// The token of "Authorization: Bearer <token>", empty without one.
    static QString bearerToken(const QHttpServerRequest &request);

signals:
    void drained();

private:
    void acceptSockets();
    void checkDrained();
    void finishDrain();
    void logRefusal(const QHostAddress &peer, int status, const QString &reason);

    std::unique_ptr<TokenVerifier> m_verifier;
    std::unique_ptr<RecogniserFactory> m_recognisers;
    std::shared_ptr<const TextTranslator> m_translator;
    EventJournal m_journal;
    ServerMetrics m_metrics;
    AccessLog m_accessLog;
    std::shared_ptr<ReadinessCheck> m_engineReady;
    ServerLimits m_limits;
    QHash<QString, int> m_userSessions; ///< open sessions per user id
    // Before the HTTP server: its connections leave the gate as they close.
    ConnectionGate m_gate{m_limits};
    QHttpServer m_http;
    QPointer<GuardedTcpServer> m_listener;
    quint16 m_port = 0;
    std::optional<uid_t> m_onlyUser;
    int m_connections = 0;
    int m_sessionsOpen = 0;
    int m_exchangesOpen = 0;
    bool m_draining = false;
    bool m_drainFinished = false;
    QTimer m_grace;
    QTimer m_lastCall;
};

} // namespace lexavo::server
