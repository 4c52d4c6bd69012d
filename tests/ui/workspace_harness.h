#pragma once

#include "domain/deployment_config.h"
#include "manual_clock.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "recording_url_opener.h"
#include "test_workspaces.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace lexavo {
class ApplicationContext;
class AuthService;
} // namespace lexavo

/// The application's own window, loaded from the same QML entry the app loads and opened on
/// the workspace the way `lexavo --demo` opens it, with an in-memory preference store and
/// shrunk delays. The demo session it starts is stopped and cleared, so each test begins
/// from an idle workspace; every surface is reached through its real control.
class WorkspaceHarness {
public:
    /// Adds a test's own services (a translator, a socket) to every view model built here.
    using ServicesHook = TestWorkspaces::ServicesHook;

    /// The parts every workspace of this test is built from, and the fonts; call first.
    static void prepare(lexavo::PreferenceStore *store, const lexavo::Timing &timing,
                        ServicesHook hook = {});
    /// The support contacts the sidebar offers.
    static void setSupportContacts(const lexavo::SupportContacts &contacts);
    /// The clock every view model built here reads; it moves only when a test moves it.
    static ManualClock &clock();

    explicit WorkspaceHarness(QSize size = {1280, 800}, TestWorkspaces::UpdaterMaker updater = {});
    ~WorkspaceHarness();

    bool isReady() const {
        return m_window != nullptr && m_content != nullptr && m_errors.isEmpty();
    }
    QString errors() const { return m_errors; }
    QQuickWindow *window() const { return m_window; }
    /// The workspace view (the shipping `ContentView`).
    QObject *content() const { return m_content; }
    lexavo::TranscriptionViewModel *viewModel() const;
    /// The first object with this objectName under the workspace.
    template<typename T = QObject> T *find(const QString &name) const {
        return m_content->findChild<T *>(name);
    }
    /// The first visible-tree item with this objectName, also inside popups and loaders.
    QQuickItem *item(const QString &name) const;
    QString text(const QString &name) const;
    /// Clicks an item's centre as a user would; false if there is no such item.
    bool click(const QString &name);
    /// Waits a little for the item to show, then clicks it.
    bool clickWhenShown(const QString &name);
    /// Which sheet, popover and pane the workspace has open.
    lexavo::OpenSurfaces *surfaces() const;
    /// The window's current picture, once open and close animations have settled.
    QImage grab();

private:
    RecordingUrlOpener m_links; ///< links the window opens go nowhere
    lexavo::SystemDesktopServices m_desktop;
    QNetworkAccessManager m_network;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<lexavo::AuthService> m_auth;
    std::unique_ptr<lexavo::ApplicationContext> m_context;
    QPointer<QQuickWindow> m_window;
    QObject *m_content = nullptr;
    QString m_errors;
};
