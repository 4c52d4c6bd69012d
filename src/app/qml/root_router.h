#pragma once

#include "application_context.h"
#include "backend/identity/auth_service.h"
#include "workspace_services.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace lexavo {

/// The root of every window: which screen the authentication state calls for, and the one
/// restore of the previous user while that state is still unknown.
class RootRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        lexavo::ApplicationContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(Route route READ route NOTIFY routeChanged)
    /// The open workspace's services; a new one each time the workspace opens, kept while
    /// the workspace screen fades out.
    Q_PROPERTY(lexavo::WorkspaceServices *workspace READ workspace NOTIFY workspaceChanged)
    /// The state's name; screens cross-fade when it changes, except between the two sign-in
    /// states, which share one screen.
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateNameChanged)
public:
    enum class Route { Loading, SignIn, Workspace };
    Q_ENUM(Route)

    explicit RootRouter(QObject *parent = nullptr);

    ApplicationContext *context() const { return m_context; }
    void setContext(ApplicationContext *context);
    Route route() const { return m_route; }
    QString stateName() const { return m_stateName; }
    WorkspaceServices *workspace() const { return m_workspace; }
    /// Lets the open workspace's services go, once its screen is gone; a workspace shown now
    /// keeps them.
    Q_INVOKABLE void releaseWorkspace();

signals:
    void contextChanged();
    void routeChanged();
    void stateNameChanged();
    void workspaceChanged();

private:
    void follow();

    QPointer<ApplicationContext> m_context;
    QPointer<AuthService> m_auth;
    QPointer<WorkspaceServices> m_workspace;
    Route m_route = Route::Loading;
    QString m_stateName = QStringLiteral("unknown");
};

} // namespace lexavo
