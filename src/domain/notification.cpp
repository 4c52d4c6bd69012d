#include "notification.h"

#include <array>
#include <cmath>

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

int nearestTextSizeStep(double points) {
    int best = 0;
    for (int i = 1; i < int(textSizeSteps.size()); ++i) {
        // Strictly closer only: on a tie the earlier (smaller) step stays.
        if (std::abs(textSizeSteps[i] - points) < std::abs(textSizeSteps[best] - points))
            best = i;
    }
    return best;
}

} // namespace lexavo
