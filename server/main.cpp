#include "api/api_routes.h"
#include "backend_server.h"
#include "engine.h"
#include "firebase/firebase_token_verifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>
#include <cstdio>
#include <sys/resource.h>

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
        QStringLiteral("The Lexavo backend on 127.0.0.1: transcription socket and HTTP API.\n\n") +
        engineHelp() + QStringLiteral("\n\n") + limitsHelp());
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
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
    parser.addOptions({portOption, tokenOption, tokensFileOption, engineOption, recordOption,
                       projectOption, keysUrlOption, emulatorOption, limitOption});
    for (const EngineEntry &entry : engineRegistry())
        parser.addOptions(entry.options);
    parser.process(app);

    const EngineEntry *engineEntry = findEngine(parser.value(engineOption));
    if (!engineEntry)
        return fail(
            QStringLiteral("unknown engine \"%1\" (see --help)").arg(parser.value(engineOption)));

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));

    ServerLimits limits;
    if (QString error = applyLimits(parser.values(limitOption), &limits); !error.isEmpty())
        return fail(error);

    QSet<QString> tokens;
    for (const QString &token : parser.values(tokenOption))
        tokens.insert(token);
    QString error;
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
    BackendServer server(std::make_unique<AnyTokenVerifier>(std::move(verifiers)),
                         std::move(engine->recognisers), engine->translator);
    server.setLimits(limits);
    // Nobody in this process reads the record back; the file, if any, is what it is for.
    server.recorder().setRetainedEvents(0);
    if (parser.isSet(recordOption)) {
        error = server.recorder().setOutputFile(parser.value(recordOption));
        if (!error.isEmpty())
            return fail(error);
    }
    registerApiRoutes(server);
    if (server.listen(quint16(port)) == 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));

    std::printf("listening 127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
