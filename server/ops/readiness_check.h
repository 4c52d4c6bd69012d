#pragma once

#include <QString>
#include <functional>

namespace lexavo::server {

/// Something the server needs before it can take traffic, asked by GET /readyz.
class ReadinessCheck {
public:
    /// Receives whether it is ready, and if not, why.
    using Callback = std::function<void(bool ready, const QString &problem)>;
    virtual ~ReadinessCheck() = default;
    /// Calls `done` once, now or later on this thread, unless the check is destroyed first.
    virtual void check(Callback done) = 0;
};

} // namespace lexavo::server
