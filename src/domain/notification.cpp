#include "notification.h"

#include <algorithm>
#include <array>

namespace lexavo {

NotificationKind classifyStatus(const QString &message) {
    static const std::array<QString, 5> errorWords{"failed", "error", "denied", "unavailable",
                                                   "only on macos"};
    static const std::array<QString, 6> warningWords{"disconnect", "reconnect",   "limit",
                                                     "no audio",   "no captured", "watchdog"};
    const QString lower = message.toLower();
    const auto containsAny = [&lower](const auto &words) {
        return std::any_of(words.begin(), words.end(),
                           [&lower](const QString &w) { return lower.contains(w); });
    };
    if (containsAny(errorWords))
        return NotificationKind::Error;
    if (containsAny(warningWords))
        return NotificationKind::Warning;
    return NotificationKind::Success;
}

} // namespace lexavo
