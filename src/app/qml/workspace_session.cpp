/*
 * Hands the signed-in user to a view model when both the account service and the view model are
 * set from outside. Each setter ends in followUser(), which does nothing until both are present,
 * so either may come first. The updater is made in the constructor, so the factory must be
 * installed before a session is created.
 */
#include "workspace_session.h"

#include "backend/identity/auth_service.h"
#include "backend/update/update_service.h"
#include "follow_auth.h"
#include "session/transcription_view_model.h"

namespace lexavo {

namespace {
WorkspaceSession::UpdateServiceFactory &updateServiceFactory() {
    // Built at first use and empty until a factory is set; a session made before that has no
    // updater.
    static WorkspaceSession::UpdateServiceFactory factory;
    return factory;
}
} // namespace

void WorkspaceSession::setUpdateServiceFactory(UpdateServiceFactory factory) {
    updateServiceFactory() = std::move(factory);
}

WorkspaceSession::WorkspaceSession(QObject *parent)
    : QObject(parent) {
    if (updateServiceFactory())
        m_updates = updateServiceFactory()();
    if (m_updates)
        connect(m_updates.get(), &UpdateService::isUpdateAvailableChanged, this,
                &WorkspaceSession::isUpdateAvailableChanged);
}

WorkspaceSession::~WorkspaceSession() = default;

bool WorkspaceSession::isUpdateAvailable() const {
    return m_updates && m_updates->isUpdateAvailable();
}

void WorkspaceSession::setAuth(AuthService *auth) {
    if (!followAuthService(m_auth, auth, this, &WorkspaceSession::followUser))
        return;
    if (m_auth)
        connect(m_auth, &AuthService::pendingNoticeChanged, this, &WorkspaceSession::showNotice);
    emit authChanged();
    followUser();
}

void WorkspaceSession::showNotice() {
    // Without a view model the notice is not acknowledged, so it can still be shown after the next
    // hand-over.
    if (!m_auth || !m_viewModel)
        return;
    const QString notice = m_auth->pendingNotice();
    if (notice.isEmpty())
        return;
    m_auth->acknowledgeNotice();
    m_viewModel->setNotification(BackendNotification{NotificationKind::Warning, notice, true});
}

void WorkspaceSession::setViewModel(TranscriptionViewModel *viewModel) {
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    // The new view model has been given no user yet. With "a" signed in before and after the swap,
    // the cleared flag gets followUser() past its equal-uid return.
    m_configured = false;
    emit viewModelChanged();
    followUser();
}

void WorkspaceSession::followUser() {
    if (!m_auth || !m_viewModel)
        return;
    const std::optional<AuthUser> user = m_auth->signedInUser();
    const bool signedOut = m_configured && !m_configuredUid.isEmpty() && !user;
    if (signedOut && m_updates) {
        // The workspace outlives sign-out by its fade; its updater must not check for it. A
        // demo workspace had nobody signed in and keeps its updater.
        const bool wasAvailable = m_updates->isUpdateAvailable();
        m_updates.reset();
        emit updatesChanged();
        // Without an updater isUpdateAvailable() is false, so the property changes here only if it
        // was true before the reset.
        if (wasAvailable)
            emit isUpdateAvailableChanged();
    }
    const QString uid = user ? user->uid : QString();
    if (m_configured && uid == m_configuredUid)
        return;
    m_configured = true;
    m_configuredUid = uid;
    m_viewModel->configureAuthentication(user ? m_auth.data() : nullptr);
    showNotice();
}

} // namespace lexavo
