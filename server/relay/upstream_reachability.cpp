/*
 * Tests the speech service's host by opening a connection and dropping it once it stands. check()
 * answers from the kept result or queues the callback, and callers that come while a probe runs
 * share it. Success, error and timeout all end in settle(), which stores the answer and empties
 * the queue.
 */
#include "upstream_reachability.h"

#include <QSslSocket>
#include <QTimer>

namespace lexavo::server {

namespace {

constexpr qint64 answerKeptMs = 5000;
constexpr int probeTimeoutMs = 5000;

} // namespace

UpstreamReachability::UpstreamReachability(QUrl url, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url)) {}

UpstreamReachability::~UpstreamReachability() = default;

// With a kept answer, the callback runs before this returns.
void UpstreamReachability::check(Callback done) {
    if (m_checkedAt.isValid() && m_checkedAt.elapsed() < answerKeptMs && !m_probe) {
        done(m_ready, m_problem);
        return;
    }
    m_waiting.push_back(std::move(done));
    if (m_probe)
        return;
    const bool secure = m_url.scheme() == QLatin1String("wss");
    const auto port = quint16(m_url.port(secure ? 443 : 80));
    auto *ssl = new QSslSocket;
    m_probe.reset(ssl);
    connect(ssl, &QSslSocket::encrypted, this, [this] { settle(true, {}); });
    connect(ssl, &QSslSocket::connected, this, [this, secure] {
        if (!secure)
            settle(true, {});
    });
    connect(ssl, &QAbstractSocket::errorOccurred, this, [this] {
        settle(
            false,
            QStringLiteral("the speech service cannot be reached: %1").arg(m_probe->errorString()));
    });
    QTimer::singleShot(probeTimeoutMs, m_probe.get(), [this] {
        settle(false, QStringLiteral("the speech service did not answer in time"));
    });
    if (secure)
        ssl->connectToHostEncrypted(m_url.host(), port);
    else
        ssl->connectToHost(m_url.host(), port);
}

void UpstreamReachability::settle(bool ready, const QString &problem) {
    if (!m_probe)
        return;
    m_ready = ready;
    m_problem = problem;
    m_checkedAt.start();
    // Disconnected first, so that abort() cannot lead back into this method.
    m_probe->disconnect(this);
    m_probe->abort();
    // Deleted later because this may be running inside one of the socket's own signals.
    m_probe.release()->deleteLater();
    // The queue is emptied before the callbacks run, so one of them may call check() again.
    for (const Callback &done : std::exchange(m_waiting, {}))
        done(m_ready, m_problem);
}

} // namespace lexavo::server
