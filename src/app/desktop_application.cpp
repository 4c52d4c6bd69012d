#include "desktop_application.h"

#include "app/qml/application_context.h"
#include "backend/identity/auth_service.h"
#include "backend/identity/credential_store.h"
#include "backend/identity/identity_wiring.h"
#include "backend/profile/profile_service.h"
#include "backend/translate_service.h"
#include "backend/update/appcast_updater.h"
#include "backend/update/update_service.h"
#include "history/history_database.h"
#include "interface_catalogues.h"
#include "presentation/settings/interface_language.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/speech/enrolment_sentences.h"
#include "presentation/transcription_view_model.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/audio/microphone_recorder.h"
#include "transport/audio/pulse_device_directory.h"
#include "transport/speech_key_check.h"
#include "transport/websocket_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace lexavo {

namespace {

// The computer's user as the sidebar names them: the full name of their account, else the
// login name.
QString computerUserName() {
    if (const passwd *entry = ::getpwuid(::getuid())) {
        const QString fullName =
            QString::fromLocal8Bit(entry->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        return fullName.isEmpty() ? QString::fromLocal8Bit(entry->pw_name) : fullName;
    }
    return qEnvironmentVariable("USER");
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
        // On this computer the app's own backend serves it, and there is no account to follow.
        const bool onComputer = m_app.m_auth->isOnThisComputer();
        const QUrl backend =
            onComputer ? m_app.m_localServer.url() : m_app.m_deployment.backendUrl();
        auto socket =
            std::make_unique<WebSocketService>(backend, services.timing, makeAudioCaptureStarter());
        auto translator =
            std::make_unique<TranslateService>(backend, &m_app.m_network, services.timing);
        if (onComputer)
            followLocalServer(*socket, *translator);
        services.socket = std::move(socket);
        services.translator = std::move(translator);
        if (onComputer)
            services.servedHere = EngineLanguages::fromJson(m_app.m_localServer.languages());
        else
            services.profiles = makeProfileService(m_app.m_deployment, m_app.m_environment,
                                                   m_app.m_auth.get(), &m_app.m_network);
        services.history = m_app.m_history.get();
        services.desktop = &m_app.m_desktop;
        services.audioDevices = std::make_unique<PulseDeviceDirectory>(makeAudioCaptureStarter());
        if (onComputer)
            services.speech = m_app.m_speech.get();
        auto viewModel = std::make_unique<TranscriptionViewModel>(std::move(services));
        if (onComputer)
            startWithLanguagesServedHere(*viewModel->settings());
        return viewModel;
    }

    // The local server is trusted only as this user's own process, and is followed to the
    // fresh port it takes when it is started again; meanwhile no translation goes anywhere.
    void followLocalServer(WebSocketService &socket, TranslateService &translator) {
        LocalServer &server = m_app.m_localServer;
        socket.setPeerCheck(&LocalServer::isOwnPeer);
        QObject::connect(&server, &LocalServer::ready, &socket,
                         [&server, &socket] { socket.setBackendUrl(server.url()); });
        QObject::connect(&server, &LocalServer::ready, &translator,
                         [&server, &translator] { translator.setBaseUrl(server.url()); });
        for (auto gone : {&LocalServer::restarting, &LocalServer::failed})
            QObject::connect(&server, gone, &translator,
                             [&translator] { translator.setBaseUrl(QUrl()); });
    }

    // A profile that never chose languages starts with what this computer's engine serves:
    // English captions translated into Spanish.
    void startWithLanguagesServedHere(UserSettings &settings) {
        if (m_app.m_store.value(setting::transcriptionLanguages.key()).isUndefined())
            settings.setTranscriptionLanguages({QStringLiteral("en")});
        if (m_app.m_store.value(setting::translationLanguage.key()).isUndefined())
            settings.setTranslationLanguage(QStringLiteral("ES"));
    }

    std::unique_ptr<UpdateService> makeUpdater() override {
        auto *updater =
            new AppcastUpdater(m_app.m_deployment.updateFeedUrl(),
                               QCoreApplication::applicationVersion(), &m_app.m_network);
        return std::make_unique<UpdateService>(updater, Timing{}, m_app.m_links);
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
    , m_language(std::make_unique<InterfaceLanguage>(m_store, InterfaceCatalogues::shipped(),
                                                     QLocale::system().uiLanguages()))
    , m_localServer(options.localServerProgram)
    , m_scratch(options.readOnlySettings ? std::make_optional<QTemporaryDir>() : std::nullopt)
    , m_history(std::make_unique<HistoryStore>(
          m_scratch ? m_scratch->filePath(QStringLiteral("history.sqlite"))
                    : HistoryDatabase::defaultFilePath()))
    , m_auth(makeAuthService(m_deployment, m_environment, m_links, &m_network, nullptr)) {
    // An ID token must never follow a redirect to another origin.
    m_network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_auth->setPresenterCheck([] { return !QGuiApplication::topLevelWindows().isEmpty(); });
    m_context = std::make_unique<ApplicationContext>(
        m_auth.get(), std::make_unique<Workspaces>(*this), m_deployment.support(), m_links,
        m_desktop, options.demo, options.startsSession);
    m_context->setInterfaceLanguage(m_language.get());
    if (!options.localServerProgram.isEmpty()) {
        installSpeechService();
        installOnThisComputer();
    }
}

QString DesktopApplication::interfaceLanguageAtStart() {
    // A look at the settings that moves and writes nothing: the store proper is made later,
    // and its own messages are then already translated.
    const JsonPreferenceStore settings(JsonPreferenceStore::defaultFilePath(),
                                       JsonPreferenceStore::Access::ReadOnly);
    return InterfaceLanguage::atStart(settings, QLocale::system().uiLanguages(),
                                      InterfaceCatalogues::shipped());
}

void DesktopApplication::installSpeechService() {
    m_speechKey = std::make_unique<CredentialStore>(QStringLiteral("Lexavo Desktop"),
                                                    QStringLiteral("speech-service-key"));
    CredentialStore *store = m_speechKey.get();
    KeyStorage storage;
    storage.read = [store](std::function<void(const std::optional<QString> &)> done) {
        store->read(store, std::move(done));
    };
    storage.write = [store](const QString &key) { store->write(key); };
    storage.remove = [store] { store->remove(); };
    storage.remembers = [store] { return store->isKeyringUsable(); };
    const QUrl service = m_deployment.speechServiceUrl();
    KeyChecker checker = [this, service](const QString &key,
                                         std::function<void(const KeyCheckResult &)> done) {
        SpeechKeyCheck::run(service, key, m_speech.get(), std::move(done));
    };
    m_speech =
        std::make_unique<SpeechServiceSettings>(m_store, std::move(storage), std::move(checker));
    QObject::connect(store, &CredentialStore::keyringUnavailable, m_speech.get(),
                     &SpeechServiceSettings::keyringUnavailable);
    installVoiceEnrolment();
    // A change waits for no session to run; the sessions to come find the new server on `ready`.
    QObject::connect(m_speech.get(), &SpeechServiceSettings::backendWanted, &m_localServer, [this] {
        if (!m_auth->isOnThisComputer())
            return;
        chooseServerEngine();
        m_localServer.relaunch();
    });
    QObject::connect(&m_localServer, &LocalServer::ready, m_speech.get(), [this] {
        m_speech->setServing(m_localServer.relays() ? Recognition::SpeechService
                                                    : Recognition::ThisComputer,
                             EngineLanguages::fromJson(m_localServer.languages()));
    });
}

// lexavo-voice-adapt: beside lexavo-server in the build tree, under libexec once installed.
static QString voiceAdaptProgram(const QString &server) {
    const QDir here = QFileInfo(server).dir();
    const QString name = QStringLiteral("lexavo-voice-adapt");
    for (const QString &candidate :
         {here.filePath(name), here.filePath(QStringLiteral("../libexec/lexavo/") + name)}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return here.filePath(name); // starting it fails with a message that names it
}

void DesktopApplication::installVoiceEnrolment() {
    // The transform describes how the user speaks: it lives with their data, never in a
    // preview's or a demo's.
    const QString data = m_scratch
                             ? m_scratch->path()
                             : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    VoiceEnrolment::Settings settings;
    settings.transformFile = QDir(data).filePath(QStringLiteral("voice.transform"));
    settings.workParent = QDir(data).filePath(QStringLiteral("enrolment"));
    settings.helper = voiceAdaptProgram(m_localServer.program());
    settings.sentences = enrolmentSentences();
    m_voice = std::make_unique<VoiceEnrolment>(
        std::move(settings), std::make_unique<MicrophoneRecorder>(makeAudioCaptureStarter()),
        [this] {
            return AudioDeviceChoice{readText(m_store, setting::audioInput),
                                     readText(m_store, setting::audioOutput),
                                     readText(m_store, setting::audioInputLabel),
                                     readText(m_store, setting::audioOutputLabel)};
        });
    m_speech->setVoice(m_voice.get());
    m_localServer.setVoiceTransform(m_voice->transformFile());
}

void DesktopApplication::chooseServerEngine() {
    if (m_speech->wanted() == Recognition::SpeechService)
        m_localServer.setRelay(
            LocalServer::Relay{m_deployment.speechServiceUrl(), m_speech->key()});
    else
        m_localServer.setRelay(std::nullopt);
}

void DesktopApplication::installOnThisComputer() {
    OnThisComputer hooks;
    hooks.start = [this](OnThisComputer::Done done) {
        if (m_localServer.isReady()) {
            done(OnThisComputer::Account{computerUserName(), m_localServer.token()}, {});
            return;
        }
        // One answer, whichever of the two comes first; the waiting connections go after it.
        auto *waiting = new QObject(&m_localServer);
        QObject::connect(&m_localServer, &LocalServer::ready, waiting, [this, done, waiting] {
            QObject::disconnect(&m_localServer, nullptr, waiting, nullptr); // no second answer
            waiting->deleteLater();
            done(OnThisComputer::Account{computerUserName(), m_localServer.token()}, {});
        });
        QObject::connect(&m_localServer, &LocalServer::failed, waiting,
                         [this, done, waiting](const QString &why) {
                             QObject::disconnect(&m_localServer, nullptr, waiting, nullptr);
                             waiting->deleteLater();
                             done(std::nullopt, why);
                         });
        // The stored choice decides the engine, so the key must be read first.
        m_speech->whenLoaded([this] {
            chooseServerEngine();
            m_localServer.start();
        });
    };
    hooks.stop = [this] { m_localServer.stop(); };
    hooks.remembered = [this] { return readBool(m_store, setting::onThisComputer); };
    hooks.remember = [this](bool on) { writeSetting(m_store, setting::onThisComputer, on); };
    m_auth->setOnThisComputer(std::move(hooks));

    // While a session runs, a backend that went away is said so and started once more; the
    // session's own reconnects then find it again at its new address.
    QObject::connect(
        &m_localServer, &LocalServer::restarting, m_context.get(), [this](const QString &why) {
            m_context->announce(
                NotificationKind::Warning,
                QCoreApplication::translate("lexavo::DesktopApplication", "%1 Starting it again...")
                    .arg(why));
        });
    QObject::connect(&m_localServer, &LocalServer::failed, m_context.get(),
                     [this](const QString &why) {
                         if (m_auth->isOnThisComputer())
                             m_context->announce(NotificationKind::Error, why);
                     });
}

DesktopApplication::~DesktopApplication() = default;

} // namespace lexavo
