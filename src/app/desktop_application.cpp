#include "desktop_application.h"

#include "app/qml/application_context.h"
#include "backend/identity/auth_service.h"
#include "backend/identity/identity_wiring.h"
#include "backend/profile/profile_service.h"
#include "backend/translate_service.h"
#include "backend/update/appcast_updater.h"
#include "backend/update/update_service.h"
#include "session/desktop_services.h"
#include "session/transcription_view_model.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/websocket_service.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace lexavo {

namespace {

bool openInBrowser(const QUrl &url) {
    return DesktopServices::system().openUrl(url);
}

} // namespace

// Each workspace gets the real services: the transcription socket with the computer's audio,
// the translator and profile listener of the deployment's backend, and the appcast updater.
class DesktopApplication::Workspaces : public WorkspaceFactory {
public:
    explicit Workspaces(DesktopApplication &app)
        : m_app(app) {}

    std::unique_ptr<TranscriptionViewModel> makeViewModel() override {
        SessionServices services(m_app.m_store, m_app.m_clock);
        const QUrl backend = m_app.m_deployment.backendUrl();
        services.socket =
            std::make_unique<WebSocketService>(backend, services.timing, makeAudioCaptureStarter());
        services.translator =
            std::make_unique<TranslateService>(backend, &m_app.m_network, services.timing);
        services.profiles = makeProfileService(m_app.m_deployment, m_app.m_environment,
                                               m_app.m_auth.get(), &m_app.m_network);
        return std::make_unique<TranscriptionViewModel>(std::move(services));
    }

    std::unique_ptr<UpdateService> makeUpdater() override {
        auto *updater =
            new AppcastUpdater(m_app.m_deployment.updateFeedUrl(),
                               QCoreApplication::applicationVersion(), &m_app.m_network);
        return std::make_unique<UpdateService>(updater, Timing{},
                                               [](const QUrl &url) { openInBrowser(url); });
    }

private:
    DesktopApplication &m_app;
};

DesktopApplication::DesktopApplication(const Options &options)
    : m_environment(QProcessEnvironment::systemEnvironment())
    , m_deployment(DeploymentConfig::fromEnvironment())
    , m_store(JsonPreferenceStore::defaultFilePath(), options.readOnlySettings
                                                          ? JsonPreferenceStore::Access::ReadOnly
                                                          : JsonPreferenceStore::Access::ReadWrite)
    , m_auth(makeAuthService(m_deployment, m_environment, openInBrowser, &m_network, nullptr)) {
    // An ID token must never follow a redirect to another origin.
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_auth->setPresenterCheck([] { return !QGuiApplication::topLevelWindows().isEmpty(); });
    m_context = std::make_unique<ApplicationContext>(
        m_auth.get(), std::make_unique<Workspaces>(*this), m_deployment.support(), options.demo);
}

DesktopApplication::~DesktopApplication() = default;

} // namespace lexavo
