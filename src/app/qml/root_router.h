#pragma once

#include "backend/identity/auth_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace lexavo {

/// The root of every window: which screen the authentication state calls for, and the one
/// restore of the previous user while that state is still unknown.
class RootRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lexavo::AuthService *auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(Route route READ route NOTIFY routeChanged)
    /// The state's name; screens cross-fade when it changes, except between the two sign-in
    /// states, which share one screen.
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateNameChanged)
    /// Opens the workspace without anyone signing in, and restores nobody: its sessions play
    /// the built-in demo. For showing the app and for measuring it.
    Q_PROPERTY(bool demo READ demo WRITE setDemo NOTIFY demoChanged)
public:
    enum class Route { Loading, SignIn, Workspace };
    Q_ENUM(Route)

    explicit RootRouter(QObject *parent = nullptr);

    AuthService *auth() const { return m_auth; }
    void setAuth(AuthService *auth);
    Route route() const { return m_route; }
    QString stateName() const { return m_stateName; }
    bool demo() const { return m_demo; }
    void setDemo(bool demo);

signals:
    void authChanged();
    void routeChanged();
    void stateNameChanged();
    void demoChanged();

private:
    void follow();

    QPointer<AuthService> m_auth;
    Route m_route = Route::Loading;
    QString m_stateName = QStringLiteral("unknown");
    bool m_demo = false;
};

} // namespace lexavo
