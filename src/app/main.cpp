#include "app/qml/application_context.h"
#include "app/qml/qml_modules.h"
#include "backend/identity/auth_service.h"
#include "desktop_application.h"
#include "single_instance.h"
#include "views/plex_fonts.h"
#include "window_snapshot.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>
#include <optional>

namespace {

void reportAlone(const QString &reason) {
    const QString text = QCoreApplication::translate("lexavo::CommandLine",
                                                     "lexavo: %1. This window runs on its own: "
                                                     "later launches cannot hand it addresses.")
                             .arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lexavo"));
    QGuiApplication::setApplicationName(QStringLiteral("Lexavo Desktop"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LEXAVO_VERSION));

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Write a picture of the window to <file> once it has drawn, then quit."),
        QCoreApplication::translate("lexavo::CommandLine", "file"));
    options.addOption(screenshot);
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Open the workspace without signing in and play the built-in demo session."));
    options.addOption(demo);
    const QCommandLineOption onThisComputer(
        QStringLiteral("on-this-computer"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Use this computer's own engine, without an account, from the start."));
    options.addOption(onThisComputer);
    const QCommandLineOption start(
        QStringLiteral("start"),
        QCoreApplication::translate("lexavo::CommandLine",
                                    "Start a session as soon as the workspace opens."));
    options.addOption(start);
    const QCommandLineOption screenshotAfter(
        QStringLiteral("screenshot-after"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Seconds to wait before the picture of --screenshot (default 2.5)."),
        QCoreApplication::translate("lexavo::CommandLine", "seconds"), QStringLiteral("2.5"));
    options.addOption(screenshotAfter);
    options.addPositionalArgument(
        QStringLiteral("url"),
        QCoreApplication::translate("lexavo::CommandLine", "Addresses to hand to the sign-in."));
    options.process(app);
    QList<QUrl> openedUrls;
    for (const QString &argument : options.positionalArguments())
        openedUrls.append(QUrl::fromUserInput(argument));

    // A preview or a demo runs beside the real app and takes no sign-in addresses.
    const bool standalone = options.isSet(screenshot) || options.isSet(demo);
    const bool preview = options.isSet(screenshot);
    // A second launch only passes on what it was asked to open. When the name cannot be trusted
    // this launch runs on its own, says why, and takes no one's place; its addresses stay here.
    std::optional<lexavo::SingleInstance> instance;
    if (!standalone) {
        instance.emplace();
        const lexavo::SingleInstance::Forward forward = instance->forwardToRunning(openedUrls);
        if (forward == lexavo::SingleInstance::Forward::Delivered)
            return 0;
        if (forward == lexavo::SingleInstance::Forward::Refused) {
            reportAlone(instance->errorString());
            instance.reset();
        }
    }

    // The faces must be known before the first window lays out text.
    lexavo::registerPlexFonts();

    // A preview or a demo starts from the user's settings but keeps its changes to itself.
    lexavo::DesktopApplication::Options settings;
    settings.demo = options.isSet(demo);
    settings.startsSession = options.isSet(demo) || options.isSet(start);
    settings.readOnlySettings = standalone;
    lexavo::DesktopApplication application(settings);
    lexavo::AuthService *auth = application.auth();
    if (instance && !instance->listen([auth](const QUrl &url) { auth->handleOpenedUrl(url); }))
        reportAlone(instance->errorString());
    for (const QUrl &url : openedUrls)
        auth->handleOpenedUrl(url);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/")); // where the modules' qmldir files live
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties(
        {{QStringLiteral("context"), QVariant::fromValue(application.context())}});
    engine.load(QUrl(QStringLiteral("qrc:/Lexavo/App/AppWindow.qml")));
    if (options.isSet(onThisComputer))
        auth->useOnThisComputer();
    if (preview)
        lexavo::scheduleWindowSnapshot(
            engine, options.value(screenshot),
            qBound(0, int(options.value(screenshotAfter).toDouble() * 1000), 600000));
    return QGuiApplication::exec();
}
