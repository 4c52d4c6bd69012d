#pragma once

#include "domain/deployment_config.h"
#include "domain/timestamp.h"
#include "session/json_preference_store.h"

#include <QNetworkAccessManager>
#include <QProcessEnvironment>
#include <memory>

namespace lexavo {

class ApplicationContext;
class AuthService;

/// The composition root of the desktop app. It reads the deployment once and builds, and owns
/// for the application's whole life, the one HTTP client, the preference store, the one
/// identity and the context the window is given; each workspace's parts are made from them.
class DesktopApplication {
public:
    struct Options {
        /// Opens the workspace without signing in and plays the demo.
        bool demo = false;
        /// Reads the user's settings but never writes them (a preview or a demo).
        bool readOnlySettings = false;
    };

    explicit DesktopApplication(const Options &options);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication &) = delete;
    DesktopApplication &operator=(const DesktopApplication &) = delete;

    AuthService *auth() const { return m_auth.get(); }
    ApplicationContext *context() const { return m_context.get(); }

private:
    class Workspaces;

    const QProcessEnvironment m_environment;
    const DeploymentConfig m_deployment;
    const SystemClock m_clock;
    QNetworkAccessManager m_network;
    JsonPreferenceStore m_store;
    std::unique_ptr<AuthService> m_auth;
    std::unique_ptr<ApplicationContext> m_context;
};

} // namespace lexavo
