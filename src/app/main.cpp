#include "domain/deployment_config.h"
#include "session/json_preference_store.h"
#include "session/transcription_view_model.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/websocket_service.h"
#include "views/plex_fonts.h"
#include "window_snapshot.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lexavo"));
    QGuiApplication::setApplicationName(QStringLiteral("Lexavo Desktop"));
    // The faces must be known before the first window lays out text.
    lexavo::registerPlexFonts();

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Write a picture of the window to <file> once it has drawn, then quit."),
        QStringLiteral("file"));
    options.addOption(screenshot);
    options.process(app);

    lexavo::JsonPreferenceStore store(lexavo::JsonPreferenceStore::defaultFilePath());
    const lexavo::DeploymentConfig deployment = lexavo::DeploymentConfig::fromEnvironment();
    lexavo::TranscriptionViewModel::setServicesFactory([&store, &deployment] {
        lexavo::SessionServices services;
        services.store = &store;
        services.socket = std::make_unique<lexavo::WebSocketService>(
            deployment.backendUrl(), services.timing, lexavo::makeAudioCaptureStarter());
        return services;
    });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the Lexavo module's qmldir lives
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Lexavo/Main.qml")));
    if (options.isSet(screenshot))
        lexavo::scheduleWindowSnapshot(engine, options.value(screenshot), 2500);
    return QGuiApplication::exec();
}
