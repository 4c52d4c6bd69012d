#pragma once

#include <QElapsedTimer>
#include <QIODevice>
#include <QJsonObject>
#include <QPointer>

namespace lexavo::server {

/// One JSON line per connection and per request, for journald or any log collector: what, who
/// (the user id, never a token), how long, how many bytes, how it ended. Off until it is given
/// a device.
class AccessLog {
public:
    void setDevice(QIODevice *device) { m_device = device; }
    /// Writes `line` with "time" (UTC, ISO 8601 with milliseconds) added.
    void write(QJsonObject line);

private:
    QPointer<QIODevice> m_device;
};

} // namespace lexavo::server
