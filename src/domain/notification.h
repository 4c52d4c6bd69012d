#pragma once

#include <QString>
#include <array>

namespace lexavo {

enum class NotificationKind { Success, Warning, Error };

/// The single transient banner of the workspace.
struct BackendNotification {
    NotificationKind kind = NotificationKind::Success;
    QString message;
    /// Stays until the user dismisses it.
    bool persistent = false;
    /// The session has stalled: the banner offers a retry (and stays, like a persistent one).
    bool offersRetry = false;

    bool operator==(const BackendNotification &) const = default;
};

/// Banner kind for a free-text status message: error words win over warning words.
NotificationKind classifyStatus(const QString &message);

/// The text sizes offered, in points, smallest first.
inline constexpr std::array<double, 4> textSizeSteps{14, 16, 19, 22};

/// Index (0–3) of the text-size step (14, 16, 19, 22 pt) closest to `points`; ties pick the
/// smaller.
int nearestTextSizeStep(double points);

} // namespace lexavo
