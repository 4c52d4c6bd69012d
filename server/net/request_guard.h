#pragma once

#include "connection_gate.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace lexavo::server {

struct ServerLimits;

/// Reads one HTTP connection just ahead of QHttpServer, which keeps a whole request in memory
/// before any route sees it. Request lines, headers and the announced body size are checked as
/// the bytes arrive, and a request that is too big, malformed or too slow is answered (413, 431,
/// 400, 411, 408) and its connection closed before the body is buffered. Lives as a child of its
/// socket, and stops watching once the connection upgrades to a WebSocket.
class RequestGuard : public QObject {
    Q_OBJECT
public:
    RequestGuard(QTcpSocket *socket, const ServerLimits &limits, ConnectionGate &gate);
    ~RequestGuard() override;

    const ConnectionGate::Key &key() const { return m_key; }
    /// Call once the HTTP server reads the socket too: from then on the guard learns what the
    /// server left unread after each of its reads.
    void followHttpServer();
    /// Answers with `status` and {"detail": text}, lets the client read it, then closes.
    void refuse(int status, const QString &text);

signals:
    void refused(int status, const QString &text);

private:
    enum class Stage { RequestLine, Headers, Body, Upgraded, Refused };

    void beforeHttpServer();
    void afterHttpServer();
    void take(QByteArrayView bytes);
    void headComplete();
    void requestComplete();
    void onDeadline();
    void discardInput();

    QTcpSocket *m_socket;
    const ServerLimits &m_limits;
    ConnectionGate &m_gate;
    ConnectionGate::Key m_key;
    Stage m_stage = Stage::RequestLine;
    QByteArray m_head;
    qsizetype m_headersAt = 0; ///< where the header lines start in m_head
    qint64 m_bodyLeft = 0;
    /// Bytes the HTTP server left in the socket after its last read; what follows is new.
    qint64 m_unread = 0;
    bool m_awaitingAnswer = false;
    QTimer m_deadline;
    QTimer m_linger;
};

} // namespace lexavo::server
