#pragma once

#include "../ops/readiness_check.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <memory>
#include <vector>

class QTcpSocket;

namespace lexavo::server {

/// Whether the speech service's host takes a connection (with TLS for wss), without opening a
/// stream. The answer is kept for a few seconds so that frequent probes do not become traffic.
class UpstreamReachability : public QObject, public ReadinessCheck {
    Q_OBJECT
public:
    explicit UpstreamReachability(QUrl url, QObject *parent = nullptr);
    ~UpstreamReachability() override;
    void check(Callback done) override;

private:
    void settle(bool ready, const QString &problem);

    QUrl m_url;
    std::unique_ptr<QTcpSocket> m_probe;
    std::vector<Callback> m_waiting;
    QElapsedTimer m_checkedAt;
    bool m_ready = false;
    QString m_problem;
};

} // namespace lexavo::server
