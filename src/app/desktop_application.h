#pragma once

#include "domain/deployment_config.h"
#include "domain/timestamp.h"
#include "history/history_store.h"
#include "local_server.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/json_preference_store.h"
#include "presentation/speech/speech_service_settings.h"
#include "presentation/speech/voice_enrolment.h"

#include <QNetworkAccessManager>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace lexavo {

class ApplicationContext;
class AuthService;
class CredentialStore;
class InterfaceLanguage;

/// The composition root of the desktop app. It reads the deployment once and builds, and owns
/// for the application's whole life, the one HTTP client, the one way links are opened, the
/// preference store, the session history, the one identity and the context the window is
/// given; each workspace's parts are made from them.
class DesktopApplication {
public:
    struct Options {
        /// Opens the workspace without signing in and plays the demo.
        bool demo = false;
        /// Starts a session as soon as the workspace opens.
        bool startsSession = false;
        /// Reads the user's settings but never writes them, and keeps its sessions in a history
        /// of its own that goes with it (a preview or a demo).
        bool readOnlySettings = false;
        /// Where `lexavo-server` is, for "On this computer"; empty: not offered.
        QString localServerProgram = LocalServer::findProgram();
    };

    /// The interface language a start uses: the one the user chose in the settings, else the
    /// desktop's, among the catalogues the program carries. Read before anything is built,
    /// since texts are translated as they are made.
    static QString interfaceLanguageAtStart();

    explicit DesktopApplication(const Options &options);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication &) = delete;
    DesktopApplication &operator=(const DesktopApplication &) = delete;

    AuthService *auth() const { return m_auth.get(); }
    ApplicationContext *context() const { return m_context.get(); }
    LocalServer &localServer() { return m_localServer; }
    SpeechServiceSettings *speechService() const { return m_speech.get(); }
    InterfaceLanguage *interfaceLanguage() const { return m_language.get(); }

private:
    class Workspaces;
    void installOnThisComputer();
    void installSpeechService();
    void installVoiceEnrolment();
    /// Has the app's own server run what the speech settings want, from its next start.
    void chooseServerEngine();

    const QProcessEnvironment m_environment;
    const DeploymentConfig m_deployment;
    const SystemClock m_clock;
    DesktopUrlOpener m_links;
    SystemDesktopServices m_desktop;
    QNetworkAccessManager m_network;
    JsonPreferenceStore m_store;
    std::unique_ptr<InterfaceLanguage> m_language;
    LocalServer m_localServer;
    /// Holds the history of a preview or a demo.
    std::optional<QTemporaryDir> m_scratch;
    std::unique_ptr<HistoryStore> m_history;
    std::unique_ptr<AuthService> m_auth;
    /// The speech service key's keyring entry, and the choice that uses it.
    std::unique_ptr<CredentialStore> m_speechKey;
    std::unique_ptr<SpeechServiceSettings> m_speech;
    /// Adapting this computer's engine to the user's voice.
    std::unique_ptr<VoiceEnrolment> m_voice;
    std::unique_ptr<ApplicationContext> m_context;
};

} // namespace lexavo
