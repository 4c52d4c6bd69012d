#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace lexavo::server {

/// What the server counts for operators, served as Prometheus text at /metrics. Counters only
/// grow (wrapping, as unsigned 64-bit counters do).
class ServerMetrics {
public:
    void sessionOpened() {
        ++m_sessionsOpen;
        ++m_sessionsTotal;
    }
    void sessionClosed() { --m_sessionsOpen; }
    void audioRelayed(qint64 bytes, int bytesPerSecond) {
        m_audioSeconds += double(bytes) / double(std::max(1, bytesPerSecond));
    }
    void upstreamError(const QString &code) { ++m_upstreamErrors[code]; }
    void serviceLimitReached() { ++m_serviceLimitRefusals; }
    void translateRequest(const QString &outcome) { ++m_translateRequests[outcome]; }
    void tokenRefused() { ++m_tokenFailures; }
    void connectionRefused(const QString &reason) { ++m_connectionsRefused[reason]; }

    qint64 sessionsOpen() const { return m_sessionsOpen; }
    double audioSeconds() const { return m_audioSeconds; }
    quint64 upstreamErrors(const QString &code) const { return m_upstreamErrors.value(code); }
    quint64 serviceLimitRefusals() const { return m_serviceLimitRefusals; }

    QByteArray prometheusText() const;

private:
    qint64 m_sessionsOpen = 0;
    quint64 m_sessionsTotal = 0;
    double m_audioSeconds = 0;
    QMap<QString, quint64> m_upstreamErrors;
    QMap<QString, quint64> m_translateRequests;
    QMap<QString, quint64> m_connectionsRefused;
    quint64 m_tokenFailures = 0;
    quint64 m_serviceLimitRefusals = 0;
};

} // namespace lexavo::server
