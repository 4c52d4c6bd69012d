#include "api/api_routes.h"
#include "backend_server.h"
#include "firebase/firebase_token_verifier.h"
#include "scripted_recogniser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using namespace lexavo::server;

namespace {

int fail(const QString &message) {
    QTextStream(stderr) << "lexavo-server: " << message << '\n';
    return 2;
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

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Lexavo backend on 127.0.0.1: transcription socket and HTTP API."));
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
    const QCommandLineOption scriptOption(
        QStringLiteral("script"), QStringLiteral("JSON Lines script of the scripted recogniser."),
        QStringLiteral("file"));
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
    parser.addOptions({portOption, tokenOption, tokensFileOption, scriptOption, recordOption,
                       projectOption, keysUrlOption, emulatorOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));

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

    RecogniserScript script;
    if (parser.isSet(scriptOption)) {
        QByteArray contents;
        if (!readFile(parser.value(scriptOption), &contents, &error))
            return fail(error);
        script = RecogniserScript::parse(contents, &error);
        if (!error.isEmpty())
            return fail(error);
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

    BackendServer server(std::make_unique<AnyTokenVerifier>(std::move(verifiers)),
                         std::make_unique<ScriptedRecogniserFactory>(script));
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
