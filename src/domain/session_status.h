#pragma once

#include "notification.h"
#include "user_text.h"

#include <QMetaType>
#include <QString>

namespace lexavo {

/// What a status report of the transcription connection is about. Code that reacts to a
/// report branches on this, never on the wording of its text.
enum class StatusReason {
    Cleared,          ///< nothing to report; the banner clears
    Progress,         ///< connecting, authenticating, acknowledged
    Reconnecting,     ///< the connection dropped and another attempt is scheduled
    ConnectionFailed, ///< the network, the token or the backend address failed us
    ServerError,      ///< the backend's own error text, word for word
    ServiceError,     ///< an error of the speech service, relayed by the backend
    ServerWarning,    ///< the backend goes on, with a limit the user should know about
    ServerNotice,     ///< what the backend did for this session, such as terms it learned
    NoAudio,          ///< no audio reached the backend after the acknowledgement
    CaptureStarted,   ///< an audio source records (again)
    CaptureFailed,    ///< an audio source could not start, or lost its device
    /// the chosen device is not there: an audio source records the desktop's default instead
    CaptureSubstituted,
    Unanswered,         ///< the backend has not acknowledged for too long
    KeyRefused,         ///< the speech service refused the user's own key
    AccountLimit,       ///< the user's speech service account has no credit or quota left
    ServiceUnreachable, ///< the backend cannot reach the speech service
};

/// One report of the transcription connection: why, and the text the user reads.
struct SessionStatus {
    StatusReason reason = StatusReason::Cleared;
    QString text; ///< what the user reads

    SessionStatus() = default;
    /// Words given as they are, such as the backend's own.
    SessionStatus(StatusReason why, const QString &words)
        : SessionStatus(why, UserText::verbatim(words)) {}
    /// The kind follows from the reason alone: neither the wording nor its translation
    /// changes it.
    SessionStatus(StatusReason why, const UserText &words)
        : reason(why)
        , text(words.shown)
        , m_kind(kindOf(why)) {}

    NotificationKind kind() const { return m_kind; }
    bool isCleared() const { return text.isEmpty(); }
    bool operator==(const SessionStatus &) const = default;

private:
    /// Every reason names its kind, so a new reason cannot compile without one. Texts that
    /// arrive from the backend are errors (or warnings) whatever their words.
    static NotificationKind kindOf(StatusReason why) {
        switch (why) {
        case StatusReason::Cleared:
        case StatusReason::Progress:
        case StatusReason::CaptureStarted:
        case StatusReason::ServerNotice:
            return NotificationKind::Success;
        case StatusReason::Reconnecting:
        case StatusReason::ServerWarning:
        case StatusReason::NoAudio:
        case StatusReason::CaptureSubstituted:
            return NotificationKind::Warning;
        case StatusReason::ConnectionFailed:
        case StatusReason::ServerError:
        case StatusReason::ServiceError:
        case StatusReason::CaptureFailed:
        case StatusReason::Unanswered:
        case StatusReason::KeyRefused:
        case StatusReason::AccountLimit:
        case StatusReason::ServiceUnreachable:
            return NotificationKind::Error;
        }
        return NotificationKind::Error;
    }

    NotificationKind m_kind = NotificationKind::Success;
};

} // namespace lexavo

Q_DECLARE_METATYPE(lexavo::SessionStatus)
