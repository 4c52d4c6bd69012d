#include "application_context.h"

#include "backend/update/update_service.h"
#include "session/transcription_view_model.h"
#include "workspace_services.h"

namespace lexavo {

ApplicationContext::ApplicationContext(AuthService *auth,
                                       std::unique_ptr<WorkspaceFactory> workspaces,
                                       SupportContacts support, bool demo, QObject *parent)
    : QObject(parent)
    , m_auth(auth)
    , m_workspaces(std::move(workspaces))
    , m_support(std::move(support))
    , m_demo(demo) {}

ApplicationContext::~ApplicationContext() = default;

WorkspaceServices *ApplicationContext::openWorkspace(QObject *parent) {
    return new WorkspaceServices(m_auth, m_workspaces->makeViewModel(), m_workspaces->makeUpdater(),
                                 parent);
}

} // namespace lexavo
