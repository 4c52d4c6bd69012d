#include "app/qml/application_context.h"
#include "app/qml/qml_modules.h"
#include "backend/identity/auth_service.h"
#include "desktop_application.h"
#include "interface_catalogues.h"
#include "single_instance.h"
#include "views/plex_fonts.h"
#include "window_snapshot.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

void reportAlone(const QString &reason) {
    const QString text = QCoreApplication::translate("lexavo::CommandLine",
                                                     "lexavo: %1. This window runs on its own: "
                                                     "later launches cannot hand it addresses.")
                             .arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The options this program understands, described for --help.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Write a picture of the window to <file> once it has drawn, then quit."),
        QCoreApplication::translate("lexavo::CommandLine", "file")};
    QCommandLineOption demo{
        QStringLiteral("demo"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Open the workspace without signing in and play the built-in demo session.")};
    QCommandLineOption onThisComputer{
        QStringLiteral("on-this-computer"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Use this computer's own engine, without an account, from the start.")};
    QCommandLineOption start{
        QStringLiteral("start"),
        QCoreApplication::translate("lexavo::CommandLine",
                                    "Start a session as soon as the workspace opens.")};
    QCommandLineOption screenshotAfter{
        QStringLiteral("screenshot-after"),
        QCoreApplication::translate(
            "lexavo::CommandLine",
            "Seconds to wait before the picture of --screenshot (default 2.5)."),
        QCoreApplication::translate("lexavo::CommandLine", "seconds"), QStringLiteral("2.5")};

    CommandLine() {
        parser.addOptions({screenshot, demo, onThisComputer, start, screenshotAfter});
        parser.addPositionalArgument(
            QStringLiteral("url"), QCoreApplication::translate(
                                       "lexavo::CommandLine", "Addresses to hand to the sign-in."));
    }
};

void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Lexavo"));
    QCoreApplication::setApplicationName(QStringLiteral("Lexavo Desktop"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXAVO_VERSION));
}

// --help and --version are answered before anything needs a display, so they work over ssh, in
// a console and in scripts. Only then is a console application made: other arguments wait for
// the real parse, since the GUI application first takes out its own (-platform, -display), and
// nothing else should see an application come and go before the real one.
void answerHelpOrVersion(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine probe;
    probe.parser.parse(arguments);
    const bool helpAll = probe.parser.isSet(QStringLiteral("help-all"));
    if (!probe.parser.isSet(probe.help) && !probe.parser.isSet(probe.version) && !helpAll)
        return;
    QCoreApplication console(argc, argv);
    nameApplication();
    const lexavo::InterfaceCatalogues catalogues(
        lexavo::DesktopApplication::interfaceLanguageAtStart());
    CommandLine line;
    line.parser.parse(QCoreApplication::arguments());
    if (helpAll)
        line.parser.process(console); // the help with Qt's own options; it exits
    if (line.parser.isSet(line.help))
        line.parser.showHelp();
    line.parser.showVersion();
}

// A session manager or `kill` ends the app with SIGTERM (Ctrl+C in a terminal with SIGINT, a
// closed terminal with SIGHUP). Left to their default the process vanishes at once, and the
// lexavo-server it started is orphaned: where the new parent never waits for children it stays a
// zombie. Turned into a normal quit, the destructors stop and wait for that child.
int quitPipe[2] = {-1, -1};

void quitOnSignals(QCoreApplication &app) {
    if (::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        while (::read(quitPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[]) {
    answerHelpOrVersion(argc, argv);
    QGuiApplication app(argc, argv);
    nameApplication();
    quitOnSignals(app);
    // Texts are translated as they are made: the catalogues come before the first one is.
    const lexavo::InterfaceCatalogues catalogues(
        lexavo::DesktopApplication::interfaceLanguageAtStart());

    CommandLine line;
    QCommandLineParser &options = line.parser;
    const QCommandLineOption &screenshot = line.screenshot;
    const QCommandLineOption &demo = line.demo;
    const QCommandLineOption &onThisComputer = line.onThisComputer;
    const QCommandLineOption &start = line.start;
    const QCommandLineOption &screenshotAfter = line.screenshotAfter;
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
    lexavo::preferFallbackFontsFor(catalogues.language());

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
