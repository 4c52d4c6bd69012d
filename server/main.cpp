#include "api/api_routes.h"
#include "backend_server.h"
#include "engine.h"
#include "firebase/firebase_token_verifier.h"
#include "server_log.h"
#include "server_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace lexavo::server;

namespace {

int fail(const QString &message) {
    QTextStream(stderr) << "lexavo-server: " << message << '\n';
    return 2;
}

QString engineHelp() {
    QStringList lines{QStringLiteral("Engines (--engine <name>):")};
    for (const EngineEntry &entry : engineRegistry()) {
        lines.append(
            QStringLiteral("  %1%2: %3")
                .arg(entry.name,
                     &entry == &engineRegistry().first() ? QStringLiteral(" (default)") : QString(),
                     entry.summary));
        for (const QString &line : entry.details())
            lines.append(QStringLiteral("    ") + line);
    }
    return lines.join(QLatin1Char('\n'));
}

// An option of one engine given while another runs is a mistake worth saying.
QString misplacedOption(const QCommandLineParser &parser, const EngineEntry &chosen) {
    for (const EngineEntry &entry : engineRegistry()) {
        if (&entry == &chosen)
            continue;
        for (const QCommandLineOption &option : entry.options) {
            if (parser.isSet(option.names().first()))
                return QStringLiteral("--%1 belongs to the %2 engine")
                    .arg(option.names().first(), entry.name);
        }
    }
    return {};
}

QString limitsHelp() {
    QStringList lines{QStringLiteral("Limits (--limit <name>=<value>):")};
    const ServerLimits defaults;
    for (const ServerLimits::Setting &setting : ServerLimits::settings())
        lines.append(QStringLiteral("  %1: %2 (%3, default %4)")
                         .arg(setting.name, setting.summary, setting.unit)
                         .arg(defaults.value(setting.name)));
    return lines.join(QLatin1Char('\n'));
}

QString applyLimits(const QStringList &assignments, ServerLimits *limits) {
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return QStringLiteral("--limit takes <name>=<value>, not \"%1\"").arg(assignment);
        if (QString error = limits->set(assignment.left(equals), assignment.mid(equals + 1));
            !error.isEmpty())
            return error;
    }
    return {};
}

QLoggingCategory::CategoryFilter previousLogFilter = nullptr;

// QHttpServer's debug output prints whole requests, bearer tokens included: never, whatever
// the logging rules say.
void withoutRequestDumps(QLoggingCategory *category) {
    if (previousLogFilter)
        previousLogFilter(category);
    if (qstrcmp(category->categoryName(), "qt.httpserver") == 0)
        category->setEnabled(QtDebugMsg, false);
}

// Every idle or slow connection holds a descriptor until its deadline; the soft limit is often
// far below what the system allows.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// SIGTERM and SIGINT reach the event loop through a socket pair: a handler may only write.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

/// Drains the server on the first signal, quits on the second.
void handleTermination(BackendServer &server, std::chrono::milliseconds grace) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &server);
    QObject::connect(notifier, &QSocketNotifier::activated, &server, [&server, grace] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        if (server.isDraining()) {
            QCoreApplication::quit();
            return;
        }
        server.accessLog().write({{QStringLiteral("event"), QStringLiteral("draining")},
                                  {QStringLiteral("grace_ms"), qint64(grace.count())}});
        server.drain(grace);
    });
    QObject::connect(&server, &BackendServer::drained, &server, [] { QCoreApplication::quit(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool readFile(const QString &path, QByteArray *contents, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *contents = file.readAll();
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexavo-server"));
    previousLogFilter = QLoggingCategory::installFilter(withoutRequestDumps);
    raiseDescriptorLimit();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Lexavo backend: transcription socket and HTTP API, on 127.0.0.1 "
                       "unless --listen says otherwise.\n\n") +
        engineHelp() + QStringLiteral("\n\n") + limitsHelp());
    parser.addHelpOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("JSON file of settings named like these options; the command line wins."),
        QStringLiteral("file"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption listenOption(
        QStringLiteral("listen"),
        QStringLiteral("Address and port to serve, e.g. 0.0.0.0:8080, behind a TLS-terminating "
                       "proxy; beyond loopback it needs --firebase-project."),
        QStringLiteral("address:port"));
    const QCommandLineOption translatorOption(
        QStringLiteral("translator"),
        QStringLiteral("Translator of /api/translate/: word-list, apertium or "
                       "libretranslate=<url> (default: the engine's)."),
        QStringLiteral("choice"));
    const QCommandLineOption translatorKeyOption(
        QStringLiteral("translator-key-file"),
        QStringLiteral("File holding the LibreTranslate API key."), QStringLiteral("file"));
    const QCommandLineOption proxyOption(
        QStringLiteral("proxy"),
        QStringLiteral("Address of the TLS-terminating proxy in front (repeatable): its "
                       "connections are many users', exempt from the per-address share."),
        QStringLiteral("address"));
    const QCommandLineOption accessLogOption(
        QStringLiteral("access-log"),
        QStringLiteral("One JSON line per connection and request on standard error."));
    const QCommandLineOption graceOption(
        QStringLiteral("drain-grace"),
        QStringLiteral("On SIGTERM, seconds open sessions may run on (default 30 with --listen, "
                       "else 2: the app stopping its own server)."),
        QStringLiteral("seconds"));
    const QCommandLineOption thisUserOption(
        QStringLiteral("this-user-only"),
        QStringLiteral("Serve only the user running this server (one person's app on loopback): "
                       "other accounts' connections are dropped before any limit counts them, "
                       "and /metrics needs an accepted token."));
    const QCommandLineOption tokenOption(QStringLiteral("token"),
                                         QStringLiteral("An accepted ID token (repeatable)."),
                                         QStringLiteral("token"));
    const QCommandLineOption tokensFileOption(
        QStringLiteral("tokens-file"), QStringLiteral("File of accepted ID tokens, one a line."),
        QStringLiteral("file"));
    const QCommandLineOption engineOption(
        QStringLiteral("engine"),
        QStringLiteral("Speech and translation engine (default: %1).")
            .arg(engineRegistry().first().name),
        QStringLiteral("name"), engineRegistry().first().name);
    const QCommandLineOption recordOption(
        QStringLiteral("record"), QStringLiteral("Append everything received, as JSON Lines."),
        QStringLiteral("file"));
    const QCommandLineOption projectOption(
        QStringLiteral("firebase-project"),
        QStringLiteral("Accept Firebase ID tokens of this project (signed by Google's keys)."),
        QStringLiteral("id"));
    const QCommandLineOption keysUrlOption(
        QStringLiteral("firebase-keys-url"),
        QStringLiteral("Where the token signing certificates are published (default: Google's)."),
        QStringLiteral("url"), FirebaseVerifierOptions::googleKeysUrl);
    const QCommandLineOption emulatorOption(
        QStringLiteral("firebase-emulator"),
        QStringLiteral("Also accept the Auth emulator's unsigned tokens (demo- projects only)."));
    const QCommandLineOption limitOption(
        QStringLiteral("limit"), QStringLiteral("Set a limit (repeatable; see the list below)."),
        QStringLiteral("name=value"));
    parser.addOptions({configOption, portOption, listenOption, tokenOption, tokensFileOption,
                       engineOption, translatorOption, translatorKeyOption, recordOption,
                       projectOption, keysUrlOption, emulatorOption, limitOption, proxyOption,
                       accessLogOption, graceOption, thisUserOption});
    for (const EngineEntry &entry : engineRegistry())
        parser.addOptions(entry.options);
    QString error;
    const std::optional<QStringList> arguments =
        withConfigFile(QCoreApplication::arguments(), &error);
    if (!arguments)
        return fail(error);
    if (!parser.parse(*arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();

    const EngineEntry *engineEntry = findEngine(parser.value(engineOption));
    if (!engineEntry)
        return fail(
            QStringLiteral("unknown engine \"%1\" (see --help)").arg(parser.value(engineOption)));

    ListenAddress listen;
    if (parser.isSet(listenOption)) {
        if (parser.isSet(portOption))
            return fail(QStringLiteral("--listen and --port exclude each other"));
        const std::optional<ListenAddress> parsed =
            ListenAddress::parse(parser.value(listenOption), &error);
        if (!parsed)
            return fail(error);
        listen = *parsed;
    } else {
        bool portOk = false;
        const uint port = parser.value(portOption).toUInt(&portOk);
        if (!portOk || port > 65535)
            return fail(QStringLiteral("--port must be a number from 0 to 65535"));
        listen.port = quint16(port);
    }
    // Beyond this machine, only real identities: never a list of tokens, never the emulator's.
    if (!listen.address.isLoopback() &&
        (!parser.isSet(projectOption) || parser.isSet(tokenOption) ||
         parser.isSet(tokensFileOption) || parser.isSet(emulatorOption)))
        return fail(QStringLiteral("serving beyond loopback needs --firebase-project, without "
                                   "--token, --tokens-file or --firebase-emulator"));
    // Only this machine's sockets have an owner to check.
    if (parser.isSet(thisUserOption) && !listen.address.isLoopback())
        return fail(QStringLiteral("--this-user-only serves loopback only"));
    bool graceOk = true;
    const int graceSeconds = parser.isSet(graceOption) ? parser.value(graceOption).toInt(&graceOk)
                             : parser.isSet(listenOption) ? 30
                                                          : 2;
    if (!graceOk || graceSeconds < 0)
        return fail(QStringLiteral("--drain-grace must be a number of seconds"));

    ServerLimits limits;
    if (error = applyLimits(parser.values(limitOption), &limits); !error.isEmpty())
        return fail(error);

    QSet<QString> tokens;
    for (const QString &token : parser.values(tokenOption))
        tokens.insert(token);
    if (parser.isSet(tokensFileOption)) {
        QByteArray contents;
        if (!readFile(parser.value(tokensFileOption), &contents, &error))
            return fail(error);
        for (const QByteArray &line : contents.split('\n')) {
            if (!line.trimmed().isEmpty())
                tokens.insert(QString::fromUtf8(line.trimmed()));
        }
    }

    std::vector<std::unique_ptr<TokenVerifier>> verifiers;
    if (!tokens.isEmpty() || !parser.isSet(projectOption))
        verifiers.push_back(std::make_unique<AcceptedTokensVerifier>(tokens));
    if (parser.isSet(projectOption)) {
        FirebaseVerifierOptions firebase;
        firebase.projectId = parser.value(projectOption);
        firebase.keysUrl = QUrl(parser.value(keysUrlOption));
        firebase.emulator = parser.isSet(emulatorOption);
        std::unique_ptr<FirebaseTokenVerifier> verifier =
            FirebaseTokenVerifier::create(firebase, &error);
        if (!verifier)
            return fail(QStringLiteral("--firebase-project: ") + error);
        verifiers.push_back(std::move(verifier));
    } else if (parser.isSet(emulatorOption) || parser.isSet(keysUrlOption)) {
        return fail(QStringLiteral("--firebase-emulator and --firebase-keys-url need "
                                   "--firebase-project"));
    }

    if (const QString misplaced = misplacedOption(parser, *engineEntry); !misplaced.isEmpty())
        return fail(misplaced);
    std::optional<Engine> engine = engineEntry->create(parser, &error);
    if (!engine)
        return fail(error);
    if (parser.isSet(translatorOption)) {
        engine->translator = chooseTranslator(parser.value(translatorOption),
                                              parser.value(translatorKeyOption), &error);
        if (!engine->translator)
            return fail(error);
    } else if (parser.isSet(translatorKeyOption)) {
        return fail(
            QStringLiteral("--translator-key-file needs --translator libretranslate=<url>"));
    }
    BackendServer server(std::make_unique<AnyTokenVerifier>(std::move(verifiers)),
                         std::move(engine->recognisers), engine->translator);
    server.setLimits(limits);
    server.setEngineReadiness(engine->readiness);
    QList<QHostAddress> proxies;
    for (const QString &text : parser.values(proxyOption)) {
        const QHostAddress proxy(text);
        if (proxy.isNull())
            return fail(QStringLiteral("--proxy takes an IP address, not \"%1\"").arg(text));
        proxies.append(proxy);
    }
    server.setProxies(proxies);
    if (parser.isSet(thisUserOption))
        server.setOnlyUser(::geteuid());
    QFile standardError;
    if (parser.isSet(accessLogOption) && standardError.open(stderr, QIODevice::WriteOnly))
        server.accessLog().setDevice(&standardError);
    // Nobody in this process reads the record back; the file, if any, is what it is for.
    server.recorder().setRetainedEvents(0);
    if (parser.isSet(recordOption)) {
        error = server.recorder().setOutputFile(parser.value(recordOption));
        if (!error.isEmpty())
            return fail(error);
    }
    registerApiRoutes(server);
    const QString where = listen.address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(listen.address.toString())
                              : listen.address.toString();
    if (server.listen(listen.port, listen.address) == 0)
        return fail(QStringLiteral("cannot listen on %1:%2").arg(where).arg(listen.port));
    handleTermination(server, std::chrono::seconds(graceSeconds));

    // The first line says where; the second what this engine serves (a client may show it).
    std::printf("listening %s:%u\n", qPrintable(where), unsigned(server.port()));
    std::printf("languages %s\n",
                QJsonDocument(engine->languages).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    qCInfo(lcServer).noquote() << "listening on"
                               << QStringLiteral("%1:%2").arg(where).arg(server.port())
                               << "with the" << engineEntry->name << "engine";
    return QCoreApplication::exec();
}
