/*
 * Runs the server process: it reads the options, builds the token verifier and the engine, sets up
 * a BackendServer with them, listens, and stays in the Qt event loop until told to quit. The
 * set-up helpers return a value or a failure, and main turns the first failure into a message on
 * stderr and exit code 2. Limits, proxies, the journal and the routes are in place before the
 * server listens, and the start-up lines are printed only after that.
 */
#include "api/api_routes.h"
#include "backend_server.h"
#include "engine.h"
#include "firebase/firebase_token_verifier.h"
#include "server_log.h"
#include "server_options.h"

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

QLoggingCategory::CategoryFilter previousLogFilter = nullptr;

// QHttpServer's debug output prints whole requests, bearer tokens included: never, whatever
// the logging rules say.
void withoutRequestDumps(QLoggingCategory *category) {
    // The earlier filter applies the logging rules, so it has to run first; afterwards it could
    // switch the debug output back on. The pointer is still null while installFilter runs this
    // filter over the existing categories, before main has stored the returned value.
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
        // A process may raise its soft limit up to the hard one without privileges. If the call
        // fails, the old limit stays and the server starts anyway.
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
    // Without the pair no handler is installed, so both signals keep their default action and end
    // the process at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &server);
    QObject::connect(notifier, &QSocketNotifier::activated, &server, [&server, grace] {
        char byte = 0;
        // Takes a single byte. If two signals arrive before the loop runs, the second byte keeps
        // the socket readable, the notifier fires again, and that round finds the server draining
        // and quits.
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        if (server.isDraining()) {
            QCoreApplication::quit();
            return;
        }
        server.accessLog().write({{QStringLiteral("event"), QStringLiteral("draining")},
                                  {QStringLiteral("grace_ms"), qint64(grace.count())}});
        server.drain(grace);
    });
    // The normal way out after one signal: once draining has finished, the event loop ends and
    // main returns.
    QObject::connect(&server, &BackendServer::drained, &server, [] { QCoreApplication::quit(); });
    // The handlers go in last, when the pair and its reader already exist, so onSignal has a valid
    // descriptor to write to.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that a signal interrupts resume where the system supports it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Tokens listed, and Firebase's when a project is named; each may vouch for a user.
Checked<std::unique_ptr<TokenVerifier>> tokenVerifier(const ServerSettings &settings) {
    std::vector<std::unique_ptr<TokenVerifier>> verifiers;
    // With neither tokens nor a Firebase project the list verifier is added all the same, with an
    // empty list, so `verifiers` holds at least one entry. With Firebase alone it is left out.
    if (!settings.tokens.isEmpty() || !settings.firebase)
        verifiers.push_back(std::make_unique<AcceptedTokensVerifier>(settings.tokens));
    if (settings.firebase) {
        QString error;
        std::unique_ptr<FirebaseTokenVerifier> verifier =
            FirebaseTokenVerifier::create(*settings.firebase, &error);
        if (!verifier)
            return Failure{QStringLiteral("--firebase-project: ") + error};
        verifiers.push_back(std::move(verifier));
    }
    return std::unique_ptr<TokenVerifier>(std::make_unique<AnyTokenVerifier>(std::move(verifiers)));
}

Checked<Engine> buildEngine(const ServerOptions &options, const ServerSettings &settings) {
    QString error;
    // `error` is read only when no engine comes back.
    std::optional<Engine> engine = settings.engine->create(options.parser(), &error);
    if (!engine)
        return Failure{error};
    if (settings.translator) {
        Checked<std::shared_ptr<const TextTranslator>> translator =
            chooseTranslator(*settings.translator, settings.translatorKeyFile);
        if (!translator)
            return Failure{translator.failure()};
        // A translator named in the settings replaces the one the engine came with; otherwise the
        // engine's own stays.
        engine->translator = std::move(*translator);
    }
    // `*engine` is an lvalue, so without the move the engine would be copied into the result.
    return std::move(*engine);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexavo-server"));
    previousLogFilter = QLoggingCategory::installFilter(withoutRequestDumps);
    raiseDescriptorLimit();

    ServerOptions options;
    const Checked<ServerSettings> settings = options.parse(QCoreApplication::arguments());
    if (!settings)
        return fail(settings.failure());
    if (settings->help)
        options.showHelp();
    Checked<std::unique_ptr<TokenVerifier>> verifier = tokenVerifier(*settings);
    if (!verifier)
        return fail(verifier.failure());
    Checked<Engine> engine = buildEngine(options, *settings);
    if (!engine)
        return fail(engine.failure());

    // Only the recognisers are moved out; the readiness check and the languages are still read
    // from `engine` below.
    BackendServer server(std::move(*verifier), std::move(engine->recognisers), engine->translator);
    server.setLimits(settings->limits);
    server.setEngineReadiness(engine->readiness);
    server.setProxies(settings->proxies);
    if (settings->thisUserOnly)
        server.setOnlyUser(::geteuid());
    // Wraps the already open stderr stream. It lives in main's scope because the access log keeps
    // writing to it while the event loop runs.
    QFile standardError;
    if (settings->accessLog && standardError.open(stderr, QIODevice::WriteOnly))
        server.accessLog().setDevice(&standardError);
    // Nobody in this process reads the record back; the file, if any, is what it is for.
    server.journal().setRetainedEvents(0);
    if (settings->recordFile) {
        // The journal reports failure as text, and an empty string means the file is in use. A
        // record that was asked for but cannot be written stops the start.
        if (const QString error = server.journal().setOutputFile(*settings->recordFile);
            !error.isEmpty())
            return fail(error);
    }
    registerApiRoutes(server);
    const ListenAddress &listen = settings->listen;
    // Brackets keep the colons of an IPv6 address apart from the port: ::1 with port 8080 becomes
    // [::1]:8080.
    const QString where = listen.address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(listen.address.toString())
                              : listen.address.toString();
    if (server.listen(listen.port, listen.address) == 0)
        return fail(QStringLiteral("cannot listen on %1:%2").arg(where).arg(listen.port));
    // Until this call a signal ends the process outright; from here on the first one starts a
    // drain.
    handleTermination(server, settings->drainGrace);

    // The first line says where; the second what this engine serves (a client may show it).
    std::printf("listening %s:%u\n", qPrintable(where), unsigned(server.port()));
    std::printf("languages %s\n",
                QJsonDocument(engine->languages).toJson(QJsonDocument::Compact).constData());
    // stdout is usually block-buffered when it is a pipe or a file, so without the flush a parent
    // process waiting for these lines would not see them while the server runs.
    std::fflush(stdout);
    qCInfo(lcServer).noquote() << "listening on"
                               << QStringLiteral("%1:%2").arg(where).arg(server.port())
                               << "with the" << settings->engine->name << "engine";
    return QCoreApplication::exec();
}
