#include "root_router.h"

#include "backend/identity/auth_service.h"
#include "follow_auth.h"

#include <QTimer>

namespace lexavo {

namespace {

RootRouter::Route routeFor(AuthService::State state) {
    switch (state) {
    case AuthService::State::Unknown:
        return RootRouter::Route::Loading;
    case AuthService::State::SignedOut:
    case AuthService::State::SigningIn:
        return RootRouter::Route::SignIn;
    case AuthService::State::SignedIn:
        return RootRouter::Route::Workspace;
    }
    return RootRouter::Route::Loading;
}

} // namespace

RootRouter::RootRouter(QObject *parent)
    : QObject(parent) {}

void RootRouter::setAuth(AuthService *auth) {
    if (!followAuthService(m_auth, auth, this, &RootRouter::follow))
        return;
    follow();
    emit authChanged();
    // The loading screen draws first; the restore starts once the window has shown it. A
    // second window, or one opened after sign-in, finds the state known and leaves it alone.
    QTimer::singleShot(0, this, [this] {
        if (m_auth && !m_demo && m_auth->state() == AuthService::State::Unknown)
            m_auth->restoreSession();
    });
}

void RootRouter::setDemo(bool demo) {
    if (m_demo == demo)
        return;
    m_demo = demo;
    follow();
    emit demoChanged();
}

void RootRouter::follow() {
    const Route route = m_demo ? Route::Workspace
                        : m_auth ? routeFor(m_auth->state())
                                 : Route::Loading;
    const QString name = m_auth ? m_auth->stateName() : QStringLiteral("unknown");
    if (route != m_route) {
        m_route = route;
        emit routeChanged();
    }
    if (name != m_stateName) {
        m_stateName = name;
        emit stateNameChanged();
    }
}

} // namespace lexavo
