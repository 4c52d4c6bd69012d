#include "root_router.h"

#include "backend/identity/auth_service.h"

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

void RootRouter::setContext(ApplicationContext *context) {
    if (m_context == context)
        return;
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_context = context;
    m_auth = context ? context->auth() : nullptr;
    if (m_auth)
        connect(m_auth, &AuthService::stateChanged, this, &RootRouter::follow);
    follow();
    emit contextChanged();
    // The loading screen draws first; the restore starts once the window has shown it. A
    // second window, or one opened after sign-in, finds the state known and leaves it alone.
    QTimer::singleShot(0, this, [this] {
        if (m_auth && m_context && !m_context->demo() &&
            m_auth->state() == AuthService::State::Unknown)
            m_auth->restoreSession();
    });
}

void RootRouter::releaseWorkspace() {
    if (!m_workspace || m_route == Route::Workspace)
        return;
    m_workspace->deleteLater();
    m_workspace = nullptr;
    emit workspaceChanged();
}

void RootRouter::follow() {
    const bool demo = m_context && m_context->demo();
    const Route route = demo     ? Route::Workspace
                        : m_auth ? routeFor(m_auth->state())
                                 : Route::Loading;
    const QString name = m_auth ? m_auth->stateName() : QStringLiteral("unknown");
    if (route == Route::Workspace && route != m_route && m_context) {
        // Each opening gets a fresh workspace; the last one has faded out long since.
        if (m_workspace)
            m_workspace->deleteLater();
        m_workspace = m_context->openWorkspace(this);
        emit workspaceChanged();
    }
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
