#pragma once

#include "backend/identity/auth_service.h"
#include "domain/deployment_config.h"
#include "domain/notification.h"
#include "domain/url_opener.h"
#include "presentation/settings/interface_language.h"
#include "presentation/sidebar/support_popover.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <memory>

namespace lexavo {

class TranscriptionViewModel;
class UpdateService;
class WorkspaceServices;

/// How each workspace gets its own parts: the application builds real ones from the
/// deployment, a test its own.
class WorkspaceFactory {
public:
    virtual ~WorkspaceFactory() = default;
    virtual std::unique_ptr<TranscriptionViewModel> makeViewModel() = 0;
    /// Null when this application checks for no updates.
    virtual std::unique_ptr<UpdateService> makeUpdater() = 0;
};

/// What the window is given: the one identity, how workspaces are opened, the ways to reach
/// support, and whether this launch is a demo.
class ApplicationContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application builds its one context.")
    Q_PROPERTY(lexavo::AuthService *auth READ auth CONSTANT)
    /// Opens the workspace without anyone signing in, and restores nobody: its sessions play
    /// the built-in demo. For showing the app and for measuring it.
    Q_PROPERTY(bool demo READ demo CONSTANT)
    /// Starts a session as soon as the workspace opens (the demo does).
    Q_PROPERTY(bool startsSession READ startsSession CONSTANT)
    /// The deployment's support contacts and what choosing each does, for the sidebar.
    Q_PROPERTY(lexavo::SupportPopover *support READ support CONSTANT)
    /// The interface language and its chooser; null where the app offers no choice.
    Q_PROPERTY(lexavo::InterfaceLanguage *interfaceLanguage READ interfaceLanguage NOTIFY
                   interfaceLanguageChanged)
public:
    /// Support links open through `links` and addresses are copied through `desktop`; both
    /// must outlive the context.
    ApplicationContext(AuthService *auth, std::unique_ptr<WorkspaceFactory> workspaces,
                       const SupportContacts &support, UrlOpener &links, DesktopServices &desktop,
                       bool demo, bool startsSession = false, QObject *parent = nullptr);
    ~ApplicationContext() override;

    AuthService *auth() const { return m_auth; }
    bool demo() const { return m_demo; }
    bool startsSession() const { return m_startsSession; }
    SupportPopover *support() const { return m_support; }
    InterfaceLanguage *interfaceLanguage() const { return m_language; }
    /// `language` must outlive the context.
    void setInterfaceLanguage(InterfaceLanguage *language);

    /// A new workspace's view model and updater, following the signed-in user.
    WorkspaceServices *openWorkspace(QObject *parent);
    /// Puts a text of the application's own on the open workspace's banner.
    void announce(NotificationKind kind, const QString &text);

signals:
    void interfaceLanguageChanged();

private:
    AuthService *m_auth;
    std::unique_ptr<WorkspaceFactory> m_workspaces;
    SupportPopover *m_support;
    InterfaceLanguage *m_language = nullptr;
    bool m_demo;
    bool m_startsSession;
    QPointer<WorkspaceServices> m_workspace; ///< the newest one opened
};

} // namespace lexavo
