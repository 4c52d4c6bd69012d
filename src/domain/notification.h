#pragma once

#include <QString>

namespace lexavo {

enum class NotificationKind { Success, Warning, Error };

/// What the button of a banner that waits for the user does.
enum class BannerAction {
    Retry,         ///< connects the stalled session afresh
    OpenKeySheet,  ///< opens the sheet where the speech service key is set
    RecogniseHere, ///< recognises on this computer until the next start
};

/// The single transient banner of the workspace.
struct BackendNotification {
    NotificationKind kind = NotificationKind::Success;
    QString message;
    /// Stays until the user dismisses it.
    bool persistent = false;
    /// The session has stalled: the banner offers a retry (and stays, like a persistent one).
    bool offersRetry = false;
    /// About the running session only: the next session's start clears it.
    bool endsWithSession = false;
    /// What the button of an `offersRetry` banner does.
    BannerAction action = BannerAction::Retry;

    bool operator==(const BackendNotification &) const = default;
};

/// Banner kind for a free-text status message whose origin says nothing about it: error words
/// win over warning words. The socket's statuses take their kind from their `StatusReason`.
NotificationKind classifyStatus(const QString &message);

} // namespace lexavo
