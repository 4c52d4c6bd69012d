/*
 * Gives the window the objects it was built with and makes a workspace on request, keeping only a
 * weak pointer to the newest so that announcements can reach its view model.
 */
#include "application_context.h"

#include "backend/update/update_service.h"
#include "presentation/desktop_services.h"
#include "presentation/transcription_view_model.h"
#include "workspace_services.h"

namespace lexavo {

ApplicationContext::ApplicationContext(AuthService *auth,
                                       std::unique_ptr<WorkspaceFactory> workspaces,
                                       const SupportContacts &support, UrlOpener &links,
                                       DesktopServices &desktop, bool demo, bool startsSession,
                                       QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_workspaces(std::move(workspaces))
    , m_support(new SupportPopover(support, links, desktop, this))
    , m_demo(demo)
    , m_startsSession(startsSession) {}

ApplicationContext::~ApplicationContext() = default;

void ApplicationContext::setInterfaceLanguage(InterfaceLanguage *language) {
    if (m_language == language)
        return;
    // Stored before the signal, so a binding that rereads the property gets the new language.
    m_language = language;
    emit interfaceLanguageChanged();
}

WorkspaceServices *ApplicationContext::openWorkspace(QObject *parent) {
    // An earlier workspace is not deleted here; RootRouter::follow schedules that itself before
    // asking for the next.
    m_workspace = new WorkspaceServices(m_auth, m_workspaces->makeViewModel(),
                                        m_workspaces->makeUpdater(), parent);
    return m_workspace;
}

void ApplicationContext::announce(NotificationKind kind, const QString &text) {
    // The pointer clears itself when the workspace is deleted; with none open, the text is
    // dropped, not queued.
    if (m_workspace)
        m_workspace->viewModel()->setNotification(BackendNotification{kind, text});
}

} // namespace lexavo
