#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QHttpServerRequest;

namespace lexavo::server {

class BackendServer;

/// One API request from its arrival to its answer: recorded when it arrives, and when it is
/// answered counted in the metrics and written as one access log line (user id, duration,
/// bytes, outcome).
class ApiExchange {
public:
    /// `metricName` names the route in the metrics ("translate"), or is empty.
    ApiExchange(BackendServer &server, const QHttpServerRequest &request, QString metricName = {});
    ~ApiExchange();
    ApiExchange(const ApiExchange &) = delete;
    ApiExchange &operator=(const ApiExchange &) = delete;

    void setUser(const QString &user) { m_user = user; }
    /// The answer went out (or the client was gone: status 0).
    void answered(int status, qint64 bytesOut);

private:
    QPointer<BackendServer> m_server;
    QString m_method;
    QString m_path;
    QString m_peer;
    QString m_metricName;
    QString m_user;
    qint64 m_bytesIn = 0;
    QElapsedTimer m_clock;
    bool m_done = false;
};

} // namespace lexavo::server
