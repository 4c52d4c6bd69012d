#pragma once

#include "api/text_translator.h"
#include "net/connection_gate.h"
#include "ops/server_metrics.h"
#include "recogniser.h"
#include "server_limits.h"
#include "session_recorder.h"
#include "token_verifier.h"

#include <QHttpServer>
#include <QObject>
#include <memory>
#include <optional>

class QHttpServerRequest;

namespace lexavo::server {

/// The backend on loopback: the transcription socket at /ws/transcribe/ and the HTTP API on the
/// same port. API routes are added on `http()` (see api/api_routes.h).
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
    ServerMetrics &metrics() { return m_metrics; }

    /// Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, or 0 on failure.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return m_port; }

    QHttpServer &http() { return m_http; }
    SessionRecorder &recorder() { return m_recorder; }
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

private:
    void acceptSockets();

    std::unique_ptr<TokenVerifier> m_verifier;
    std::unique_ptr<RecogniserFactory> m_recognisers;
    std::shared_ptr<const TextTranslator> m_translator;
    SessionRecorder m_recorder;
    ServerMetrics m_metrics;
    ServerLimits m_limits;
    // Before the HTTP server: its connections leave the gate as they close.
    ConnectionGate m_gate{m_limits};
    QHttpServer m_http;
    quint16 m_port = 0;
    int m_connections = 0;
};

} // namespace lexavo::server
