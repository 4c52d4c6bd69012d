#include "banner_controller.h"

#include "presentation/transcription_view_model.h"
#include "views/theme.h"

namespace lexavo {

namespace {

BannerController::Kind kindOf(NotificationKind kind) {
    switch (kind) {
    case NotificationKind::Success:
        return BannerController::Kind::Success;
    case NotificationKind::Warning:
        return BannerController::Kind::Warning;
    case NotificationKind::Error:
        break;
    }
    return BannerController::Kind::Error;
}

} // namespace

BannerController::BannerController(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(Timing{}.bannerDismiss);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_viewModel)
            return;
        m_clearedByTimer = true;
        m_viewModel->clearNotification();
    });
}

void BannerController::setViewModel(TranscriptionViewModel *viewModel) {
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        m_timer.setInterval(m_viewModel->timing().bannerDismiss);
        connect(m_viewModel, &TranscriptionViewModel::notificationChanged, this,
                &BannerController::sync);
    }
    emit viewModelChanged();
    sync();
}

void BannerController::dismiss() {
    if (!m_viewModel)
        return;
    m_clearedByTimer = false;
    m_viewModel->clearNotification();
}

void BannerController::retry() {
    if (m_viewModel)
        m_viewModel->performNotificationAction();
}

void BannerController::sync() {
    const bool shown = m_viewModel && m_viewModel->hasNotification() &&
                       !m_viewModel->notificationMessage().isEmpty();
    const QString message = shown ? m_viewModel->notificationMessage() : QString();
    const Kind kind = shown ? kindOf(m_viewModel->notificationKind()) : m_kind;
    const bool offersRetry = shown ? m_viewModel->notificationOffersRetry() : m_offersRetry;
    const QString actionText = shown ? m_viewModel->notificationActionText() : m_actionText;
    const bool persists = shown && m_viewModel->notificationPersists();
    if (!shown || persists)
        m_timer.stop(); // a persistent banner waits for the user
    else if (!m_shown || message != m_message || m_timerWasOff)
        m_timer.start(); // restarting cancels the previous message's countdown
    m_timerWasOff = persists;
    if (shown)
        m_clearedByTimer = false;
    if (shown == m_shown && message == m_message && kind == m_kind &&
        offersRetry == m_offersRetry && actionText == m_actionText)
        return;
    m_shown = shown;
    m_message = shown ? message : m_message; // keep the text while the banner animates out
    m_kind = kind;
    m_offersRetry = offersRetry;
    m_actionText = actionText;
    emit shownChanged();
}

QString BannerController::symbol() const {
    return m_kind == Kind::Success ? QStringLiteral("checkmark.circle.fill")
                                   : QStringLiteral("exclamationmark.triangle.fill");
}

QColor BannerController::tone() const {
    switch (m_kind) {
    case Kind::Success:
        return Theme::role(Theme::Role::Success, false);
    case Kind::Warning:
        return Theme::role(Theme::Role::Warning, false);
    case Kind::Error:
        break;
    }
    return Theme::role(Theme::Role::Danger, false);
}

} // namespace lexavo
