/*
 * Keeps one workspace in step with the signed-in user. The constructor wires the signals and then
 * runs followUser() once itself, so the view model must not be null; later runs come from
 * stateChanged. followUser() compares the current uid with the last one handed over, drops the
 * updater at sign-out, configures the view model and then shows a waiting notice.
 */
#include "workspace_services.h"

namespace lexavo {

WorkspaceServices::WorkspaceServices(AuthService *auth,
                                     std::unique_ptr<TranscriptionViewModel> viewModel,
                                     std::unique_ptr<UpdateService> updates, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_viewModel(std::move(viewModel))
    , m_updates(std::move(updates)) {
    if (m_updates)
        connect(m_updates.get(), &UpdateService::isUpdateAvailableChanged, this,
                &WorkspaceServices::isUpdateAvailableChanged);
    if (m_auth) {
        connect(m_auth, &AuthService::stateChanged, this, &WorkspaceServices::followUser);
        connect(m_auth, &AuthService::pendingNoticeChanged, this, &WorkspaceServices::showNotice);
    }
    followUser();
}

WorkspaceServices::~WorkspaceServices() = default;

bool WorkspaceServices::isUpdateAvailable() const {
    return m_updates && m_updates->isUpdateAvailable();
}

void WorkspaceServices::showNotice() {
    if (!m_auth)
        return;
    const QString notice = m_auth->pendingNotice();
    if (notice.isEmpty())
        return;
    m_auth->acknowledgeNotice();
    m_viewModel->setNotification(BackendNotification{NotificationKind::Warning, notice, true});
}

void WorkspaceServices::followUser() {
    const std::optional<AuthUser> user = m_auth ? m_auth->signedInUser() : std::nullopt;
    // With "a" handed over and no user now this is true; a workspace that began without a user
    // holds an empty uid, so it stays false.
    const bool signedOut = m_configured && !m_handedOverUid.isEmpty() && !user;
    if (signedOut && m_updates) {
        // The workspace outlives sign-out by its fade; its updater must not check for it. A
        // demo workspace had nobody signed in and keeps its updater.
        const bool wasAvailable = m_updates->isUpdateAvailable();
        // Reset before the signal, so that a slot reading updates() already gets null.
        m_updates.reset();
        emit updatesChanged();
        if (wasAvailable)
            emit isUpdateAvailableChanged();
    }
    const QString uid = user ? user->uid : QString();
    // The flag tells the first run from an unchanged one: with nobody signed in, both uids are
    // empty even before the first hand-over.
    if (m_configured && uid == m_handedOverUid)
        return;
    m_configured = true;
    m_handedOverUid = uid;
    m_viewModel->configureAuthentication(user ? m_auth.data() : nullptr);
    showNotice();
}

} // namespace lexavo
