#pragma once

#include "backend/identity/auth_service.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/preference_store.h"
#include "recording_url_opener.h"
#include "test_workspaces.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace lexavo {
class ApplicationContext;
class RootRouter;
} // namespace lexavo

/// The application's window (root view and its three screens) around a test's AuthService.
class ShellWindow {
public:
    /// View models of workspaces opened in these windows keep their settings in memory.
    static void prepare();
    /// How workspaces opened from now on get their updater; none by default.
    static void setUpdaterMaker(TestWorkspaces::UpdaterMaker maker);

    /// A window around `auth`; `demo` opens the workspace without signing in.
    explicit ShellWindow(lexavo::AuthService *auth, QSize size = QSize(900, 640),
                         bool demo = false);
    ~ShellWindow();

    bool isReady() const { return m_window != nullptr; }
    QString errors() const { return m_errors; }
    QQuickWindow *window() const { return m_window; }
    lexavo::RootRouter *router() const;
    /// "loadingSlot", "signInSlot" or "workspaceSlot": the loader of that screen.
    QQuickItem *slot(const char *name) const;
    /// The screen a slot holds, or null while it is released.
    QQuickItem *screen(const char *name) const;
    QQuickItem *find(const char *objectName) const;

private:
    RecordingUrlOpener m_links; ///< support links go nowhere
    lexavo::SystemDesktopServices m_desktop;
    std::unique_ptr<lexavo::ApplicationContext> m_context;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QString m_errors;
};

/// Renders one QML item of the shell alone in a window, for pictures of single screens.
class ScreenWindow {
public:
    ScreenWindow(const QByteArray &qml, const QVariantMap &properties, QSize size);
    ~ScreenWindow();
    QQuickWindow *window() const { return m_window; }
    QString errors() const { return m_errors; }
    QQuickItem *find(const char *objectName) const;

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QString m_errors;
};
