/*
 * Turns the command line, with an optional JSON file of settings in front of it, into one
 * ServerSettings or a single message saying what is wrong. ServerOptions::parse merges the file
 * through withConfigFile, lets the Qt parser read the result, answers --help early, then has
 * check() apply the rules between options. The check steps fill parts of the same settings object,
 * and the first Failure ends the run. chooseTranslator stands apart: it builds a translator from
 * the kind of text that checkEngine only stores.
 */
#include "server_options.h"

#include "api/libre_translator.h"
#include "api/word_list_translator.h"
#include "domain/network_address.h"
#include "ondevice/apertium_translator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace lexavo::server {

namespace {

const QString configOption = QStringLiteral("--config");

Checked<QString> configPath(const QStringList &arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == configOption) {
            if (i + 1 >= arguments.size())
                return Failure{QStringLiteral("--config needs a file")};
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(configOption + QLatin1Char('=')))
            return arguments[i].mid(configOption.size() + 1);
    }
    return QString();
}

// Rewrites one JSON setting as the arguments that would give it on the command line, so both
// sources pass through the same parser and checks. On false, out may already hold some elements of
// an array; withConfigFile then drops the whole list.
bool appendSetting(const QString &name, const QJsonValue &value, QStringList *out) {
    const QString option = QStringLiteral("--") + name;
    switch (value.type()) {
    case QJsonValue::Bool:
        // A false adds nothing, the same as leaving the flag out, so it cannot switch off a flag
        // given on the command line.
        if (value.toBool())
            out->append(option);
        return true;
    case QJsonValue::String:
        out->append(option + QLatin1Char('=') + value.toString());
        return true;
    case QJsonValue::Double:
        // "port": 8080 becomes --port=8080.
        out->append(option + QLatin1Char('=') + QString::number(value.toInteger()));
        return true;
    case QJsonValue::Array:
        // One argument per element, in the array's order: "token": ["a", "b"] becomes --token=a
        // and --token=b. Nested arrays and objects are turned away here, so the recursion is one
        // level deep at most.
        for (const QJsonValue &element : value.toArray()) {
            if (element.isArray() || element.isObject() || !appendSetting(name, element, out))
                return false;
        }
        return true;
    case QJsonValue::Object: { // "limit": {"max-audio-frame": 65536}
        // The example gives --limit=max-audio-frame=65536, the form that applyLimits splits again.
        const QJsonObject settings = value.toObject();
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            out->append(option + QLatin1Char('=') + it.key() + QLatin1Char('=') +
                        it.value().toVariant().toString());
        return true;
    }
    default:
        // A null has no argument form.
        return false;
    }
}

// The default engine is recognised by its address in the list, so engineRegistry() must hand out
// the same list on each call. The constructor takes that same first entry as the default of
// --engine.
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

QString limitsHelp() {
    QStringList lines{QStringLiteral("Limits (--limit <name>=<value>):")};
    // A default-constructed ServerLimits supplies the numbers shown, so the help follows the real
    // defaults when they change.
    const ServerLimits defaults;
    for (const ServerLimits::Setting &setting : ServerLimits::settings())
        lines.append(QStringLiteral("  %1: %2 (%3, default %4)")
                         .arg(setting.name, setting.summary, setting.unit)
                         .arg(defaults.value(setting.name)));
    return lines.join(QLatin1Char('\n'));
}

// An option of one engine given while another runs is a mistake worth saying.
std::optional<Failure> misplacedOption(const QCommandLineParser &parser,
                                       const EngineEntry &chosen) {
    for (const EngineEntry &entry : engineRegistry()) {
        // Compared by address: chosen must be the registry's own entry, not a copy, or the running
        // engine's options would count as misplaced.
        if (&entry == &chosen)
            continue;
        for (const QCommandLineOption &option : entry.options) {
            // One name is enough, as the parser reports an option as set whichever of its names
            // was used.
            if (parser.isSet(option.names().first()))
                return Failure{QStringLiteral("--%1 belongs to the %2 engine")
                                   .arg(option.names().first(), entry.name)};
        }
    }
    return std::nullopt;
}

// Applies the assignments in order and stops at the first bad one. The earlier ones stay in
// limits, which does no harm because check() then returns the failure instead of the settings.
std::optional<Failure> applyLimits(const QStringList &assignments, ServerLimits *limits) {
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        // Catches both a missing sign (-1) and an empty name (0). Only the first sign splits, so
        // a=1=2 passes on the name a and the value 1=2.
        if (equals <= 0)
            return Failure{
                QStringLiteral("--limit takes <name>=<value>, not \"%1\"").arg(assignment)};
        if (QString error = limits->set(assignment.left(equals), assignment.mid(equals + 1));
            !error.isEmpty())
            return Failure{error};
    }
    return std::nullopt;
}

} // namespace

// Orders the list as program name, file settings, command line, because the parser's value()
// returns the last occurrence. With "port": 8080 in the file and --port 9000 typed, both are in
// the list and 9000 holds. Repeatable options add up instead: values() returns the file's entries
// followed by those typed.
Checked<QStringList> withConfigFile(const QStringList &arguments) {
    const Checked<QString> path = configPath(arguments);
    if (!path)
        return Failure{path.failure()};
    if (path->isEmpty())
        return arguments;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{
            QStringLiteral("cannot read the configuration %1: %2").arg(*path, file.errorString())};
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Text that does not parse gives a null document, so this one test covers broken JSON as well
    // as JSON of another kind.
    if (!document.isObject())
        return Failure{QStringLiteral("the configuration %1 is not a JSON object: %2")
                           .arg(*path, parseError.errorString())};
    // value(0) gives an empty name for an empty list, where indexing would be out of bounds.
    QStringList merged{arguments.value(0)};
    const QJsonObject settings = document.object();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        // A "config" key inside the file is refused: the path is already chosen by now, and a
        // second file would not be read.
        if (it.key() == QLatin1String("config") || !appendSetting(it.key(), it.value(), &merged))
            return Failure{QStringLiteral("the configuration %1 cannot set \"%2\" that way")
                               .arg(*path, it.key())};
    }
    // --config itself stays in the list, so it has to be a registered option or the parser would
    // reject it as unknown.
    merged.append(arguments.mid(1));
    return merged;
}

// Splits at the last colon, as an IPv6 address has colons of its own: [::]:8080 gives the host
// [::], then :: without its brackets, and port 8080. Names such as localhost are refused, since
// QHostAddress reads numeric addresses only and resolves nothing.
Checked<ListenAddress> ListenAddress::parse(const QString &text) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    ListenAddress out;
    out.address = QHostAddress(host);
    // A text without a colon gives -1 and one without a host gives 0, so one test refuses both.
    // The range must be tested before the cast below, which would wrap 70000 to 4464. Port 0
    // passes.
    if (colon <= 0 || !ok || port > 65535 || out.address.isNull())
        return Failure{QStringLiteral("--listen takes <address>:<port>, as 0.0.0.0:8080 or "
                                      "[::]:8080; not \"%1\"")
                           .arg(text)};
    out.port = quint16(port);
    return out;
}

// The key file is opened only for LibreTranslate; the other two choices return before it is looked
// at.
Checked<std::shared_ptr<const TextTranslator>> chooseTranslator(const QString &choice,
                                                                const QString &keyFile) {
    using Translator = std::shared_ptr<const TextTranslator>;
    if (choice == QLatin1String("word-list"))
        return Translator(std::make_shared<WordListTranslator>());
    if (choice == QLatin1String("apertium"))
        return Translator(std::make_shared<ApertiumTranslator>());
    const QString prefix = QStringLiteral("libretranslate=");
    if (!choice.startsWith(prefix))
        return Failure{
            QStringLiteral("--translator is word-list, apertium or libretranslate=<url>")};
    const QUrl url(choice.mid(prefix.size()));
    // Tested before the key file is opened, so no key is loaded for a URL that would carry it
    // unencrypted across the network.
    if (!isSecureOrLoopback(url))
        return Failure{QStringLiteral("the LibreTranslate URL must be https:// (or http:// on this "
                                      "machine)")};
    QByteArray key;
    if (!keyFile.isEmpty()) {
        QFile file(keyFile);
        if (!file.open(QIODevice::ReadOnly))
            return Failure{QStringLiteral("cannot read the translator key file %1: %2")
                               .arg(keyFile, file.errorString())};
        // A text file usually ends with a newline, which would otherwise become part of the key.
        key = file.readAll().trimmed();
    }
    return Translator(std::make_shared<LibreTranslator>(url, key));
}

// The defaults of --port, --engine and --firebase-keys-url live in the options themselves: value()
// returns them when nothing was given, while isSet() stays false, and the checks below rely on
// that difference. engineRegistry() must hold at least one entry by now, since its first one is
// the default.
ServerOptions::ServerOptions()
    : m_config(QStringLiteral("config"),
               QStringLiteral("JSON file of settings named like these options; the command line "
                              "wins."),
               QStringLiteral("file"))
    , m_port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free port)."),
             QStringLiteral("port"), QStringLiteral("0"))
    , m_listen(QStringLiteral("listen"),
               QStringLiteral("Address and port to serve, e.g. 0.0.0.0:8080, behind a "
                              "TLS-terminating proxy; beyond loopback it needs "
                              "--firebase-project."),
               QStringLiteral("address:port"))
    , m_translator(QStringLiteral("translator"),
                   QStringLiteral("Translator of /api/translate/: word-list, apertium or "
                                  "libretranslate=<url> (default: the engine's)."),
                   QStringLiteral("choice"))
    , m_translatorKey(QStringLiteral("translator-key-file"),
                      QStringLiteral("File holding the LibreTranslate API key."),
                      QStringLiteral("file"))
    , m_proxy(QStringLiteral("proxy"),
              QStringLiteral("Address of the TLS-terminating proxy in front (repeatable): its "
                             "connections are many users', exempt from the per-address share."),
              QStringLiteral("address"))
    , m_accessLog(QStringLiteral("access-log"),
                  QStringLiteral("One JSON line per connection and request on standard error."))
    , m_grace(QStringLiteral("drain-grace"),
              QStringLiteral("On SIGTERM, seconds open sessions may run on (default 30 with "
                             "--listen, else 2: the app stopping its own server)."),
              QStringLiteral("seconds"))
    , m_thisUser(QStringLiteral("this-user-only"),
                 QStringLiteral("Serve only the user running this server (one person's app on "
                                "loopback): other accounts' connections are dropped before any "
                                "limit counts them, and /metrics needs an accepted token."))
    , m_token(QStringLiteral("token"), QStringLiteral("An accepted ID token (repeatable)."),
              QStringLiteral("token"))
    , m_tokensFile(QStringLiteral("tokens-file"),
                   QStringLiteral("File of accepted ID tokens, one a line."),
                   QStringLiteral("file"))
    , m_engine(QStringLiteral("engine"),
               QStringLiteral("Speech and translation engine (default: %1).")
                   .arg(engineRegistry().first().name),
               QStringLiteral("name"), engineRegistry().first().name)
    , m_record(QStringLiteral("record"),
               QStringLiteral("Append everything received, as JSON Lines."), QStringLiteral("file"))
    , m_project(QStringLiteral("firebase-project"),
                QStringLiteral("Accept Firebase ID tokens of this project (signed by Google's "
                               "keys)."),
                QStringLiteral("id"))
    , m_keysUrl(QStringLiteral("firebase-keys-url"),
                QStringLiteral("Where the token signing certificates are published (default: "
                               "Google's)."),
                QStringLiteral("url"), FirebaseVerifierOptions::googleKeysUrl)
    , m_emulator(QStringLiteral("firebase-emulator"),
                 QStringLiteral("Also accept the Auth emulator's unsigned tokens (demo- projects "
                                "only)."))
    , m_limit(QStringLiteral("limit"),
              QStringLiteral("Set a limit (repeatable; see the list below)."),
              QStringLiteral("name=value")) {
    m_parser.setApplicationDescription(
        QStringLiteral("The Lexavo backend: transcription socket and HTTP API, on 127.0.0.1 "
                       "unless --listen says otherwise.\n\n") +
        engineHelp() + QStringLiteral("\n\n") + limitsHelp());
    m_parser.addHelpOption();
    m_parser.addOptions({m_config, m_port, m_listen, m_token, m_tokensFile, m_engine, m_translator,
                         m_translatorKey, m_record, m_project, m_keysUrl, m_emulator, m_limit,
                         m_proxy, m_accessLog, m_grace, m_thisUser});
    // The options of all engines are registered, as the chosen engine is known only after parsing;
    // otherwise another engine's option would be reported as unknown and misplacedOption would
    // never see it. Their names must differ from those above, because the parser refuses a name it
    // already has.
    for (const EngineEntry &entry : engineRegistry())
        m_parser.addOptions(entry.options);
}

Checked<ServerSettings> ServerOptions::parse(const QStringList &arguments) {
    const Checked<QStringList> merged = withConfigFile(arguments);
    if (!merged)
        return Failure{merged.failure()};
    // parse() hands the error back, where process() would print it and end the program.
    if (!m_parser.parse(*merged))
        return Failure{m_parser.errorText()};
    // Answered before check(), so help is available even when other options contradict each other.
    // These settings carry only the flag and engine is still null, so a caller must look at help
    // first.
    if (m_parser.isSet(QStringLiteral("help"))) {
        ServerSettings settings;
        settings.help = true;
        return settings;
    }
    return check();
}

Checked<ServerSettings> ServerOptions::check() const {
    ServerSettings settings;
    // Looked up first, because checkEngine dereferences the pointer.
    settings.engine = findEngine(m_parser.value(m_engine));
    if (!settings.engine)
        return Failure{
            QStringLiteral("unknown engine \"%1\" (see --help)").arg(m_parser.value(m_engine))};
    // The steps share one signature, so a new group of rules is one more entry here. The first
    // failure ends the loop and the later steps do not run.
    for (auto step : {&ServerOptions::checkListen, &ServerOptions::checkIdentity,
                      &ServerOptions::checkEngine}) {
        if (std::optional<Failure> failure = (this->*step)(settings))
            return *failure;
    }
    for (const QString &text : m_parser.values(m_proxy)) {
        // Parsed as a numeric address, so a host name gives a null address and is refused.
        const QHostAddress proxy(text);
        if (proxy.isNull())
            return Failure{QStringLiteral("--proxy takes an IP address, not \"%1\"").arg(text)};
        settings.proxies.append(proxy);
    }
    if (std::optional<Failure> failure = applyLimits(m_parser.values(m_limit), &settings.limits))
        return *failure;
    settings.accessLog = m_parser.isSet(m_accessLog);
    if (m_parser.isSet(m_record))
        settings.recordFile = m_parser.value(m_record);
    return settings;
}

std::optional<Failure> ServerOptions::checkListen(ServerSettings &settings) const {
    if (m_parser.isSet(m_listen)) {
        // A port from the configuration file counts as set too, so it clashes with a --listen
        // typed on the command line.
        if (m_parser.isSet(m_port))
            return Failure{QStringLiteral("--listen and --port exclude each other")};
        const Checked<ListenAddress> listen = ListenAddress::parse(m_parser.value(m_listen));
        if (!listen)
            return Failure{listen.failure()};
        settings.listen = *listen;
    } else {
        // Without --listen the address keeps its default, loopback, and only the port is taken
        // from the options.
        bool portOk = false;
        const uint port = m_parser.value(m_port).toUInt(&portOk);
        if (!portOk || port > 65535)
            return Failure{QStringLiteral("--port must be a number from 0 to 65535")};
        settings.listen.port = quint16(port);
    }
    // Beyond this machine, only real identities: never a list of tokens, never the emulator's.
    if (!settings.listen.address.isLoopback() &&
        (!m_parser.isSet(m_project) || m_parser.isSet(m_token) || m_parser.isSet(m_tokensFile) ||
         m_parser.isSet(m_emulator)))
        return Failure{QStringLiteral("serving beyond loopback needs --firebase-project, without "
                                      "--token, --tokens-file or --firebase-emulator")};
    // Only this machine's sockets have an owner to check.
    settings.thisUserOnly = m_parser.isSet(m_thisUser);
    if (settings.thisUserOnly && !settings.listen.address.isLoopback())
        return Failure{QStringLiteral("--this-user-only serves loopback only")};
    // Starts true because the two built-in values do not touch it; only toInt can clear it.
    bool graceOk = true;
    const int graceSeconds = m_parser.isSet(m_grace)    ? m_parser.value(m_grace).toInt(&graceOk)
                             : m_parser.isSet(m_listen) ? 30
                                                        : 2;
    // An explicit 0 is accepted and means no grace at all; -1 parses as a number, so the sign
    // needs its own test.
    if (!graceOk || graceSeconds < 0)
        return Failure{QStringLiteral("--drain-grace must be a number of seconds")};
    settings.drainGrace = std::chrono::seconds(graceSeconds);
    return std::nullopt;
}

std::optional<Failure> ServerOptions::checkIdentity(ServerSettings &settings) const {
    // The tokens form a set, so one given twice, or both here and in the file, counts once.
    for (const QString &token : m_parser.values(m_token))
        settings.tokens.insert(token);
    if (m_parser.isSet(m_tokensFile)) {
        QFile file(m_parser.value(m_tokensFile));
        if (!file.open(QIODevice::ReadOnly))
            return Failure{
                QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString())};
        for (const QByteArray &line : file.readAll().split('\n')) {
            // Trimming removes the carriage return of Windows line ends, and the test drops blank
            // lines, such as the empty piece that split() leaves after a final newline.
            if (!line.trimmed().isEmpty())
                settings.tokens.insert(QString::fromUtf8(line.trimmed()));
        }
    }
    // isSet() ignores the default of --firebase-keys-url, so the other branch catches only a URL
    // that was really given, while value() still supplies the default here.
    if (m_parser.isSet(m_project)) {
        FirebaseVerifierOptions firebase;
        firebase.projectId = m_parser.value(m_project);
        firebase.keysUrl = QUrl(m_parser.value(m_keysUrl));
        firebase.emulator = m_parser.isSet(m_emulator);
        settings.firebase = firebase;
    } else if (m_parser.isSet(m_emulator) || m_parser.isSet(m_keysUrl)) {
        return Failure{QStringLiteral("--firebase-emulator and --firebase-keys-url need "
                                      "--firebase-project")};
    }
    return std::nullopt;
}

std::optional<Failure> ServerOptions::checkEngine(ServerSettings &settings) const {
    // Relies on check() having found the engine already.
    if (std::optional<Failure> misplaced = misplacedOption(m_parser, *settings.engine))
        return misplaced;
    // Only the text is kept: a misspelt choice passes here and is refused by chooseTranslator.
    // When the option is absent, the optional stays empty.
    if (m_parser.isSet(m_translator))
        settings.translator = m_parser.value(m_translator);
    else if (m_parser.isSet(m_translatorKey))
        return Failure{
            QStringLiteral("--translator-key-file needs --translator libretranslate=<url>")};
    settings.translatorKeyFile = m_parser.value(m_translatorKey);
    return std::nullopt;
}

} // namespace lexavo::server
