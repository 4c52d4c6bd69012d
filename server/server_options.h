#pragma once

#include "engine.h"
#include "firebase/firebase_token_verifier.h"
#include "server_limits.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace lexavo::server {

class TextTranslator;

/// Why a setting cannot be honoured, in words for the person who gave it.
struct Failure {
    QString reason;
};

/// A value, or the failure that stands in its place.
template<typename T> class Checked {
public:
    Checked(T value)
        : m_value(std::move(value)) {}
    Checked(Failure failure)
        : m_failure(std::move(failure.reason)) {}

    explicit operator bool() const { return m_value.has_value(); }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return &*m_value; }
    const T *operator->() const { return &*m_value; }
    /// Empty when there is a value.
    const QString &failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    QString m_failure;
};

/// The command line with a configuration file's settings in front: `--config <file>` names a
/// JSON object whose keys are option names ("engine": "relay", "limit": ["a=1"], "access-log":
/// true), so that anything the command line sets as well wins. Fails when the file cannot be
/// read or is not such an object.
Checked<QStringList> withConfigFile(const QStringList &arguments);

/// Where to listen: "host:port" or "[v6]:port".
struct ListenAddress {
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = 0;
    static Checked<ListenAddress> parse(const QString &text);
};

/// The translator behind /api/translate/ chosen by --translator: "word-list", "apertium" or
/// "libretranslate=<url>" (https, or http on this machine), with the key file for the last.
Checked<std::shared_ptr<const TextTranslator>> chooseTranslator(const QString &choice,
                                                                const QString &keyFile);

/// What the command line asks of the server, checked and ready to build it from.
struct ServerSettings {
    bool help = false;
    const EngineEntry *engine = nullptr;
    ListenAddress listen;
    std::chrono::seconds drainGrace{2};
    ServerLimits limits;
    QSet<QString> tokens;
    std::optional<FirebaseVerifierOptions> firebase;
    /// The --translator choice, when it replaces the engine's own.
    std::optional<QString> translator;
    QString translatorKeyFile;
    QList<QHostAddress> proxies;
    bool thisUserOnly = false;
    bool accessLog = false;
    /// Where to append every event as a JSON line, when given.
    std::optional<QString> recordFile;
};

/// The server's command line: every option it takes, with --help built from them, and the
/// rules between them checked before anything starts.
class ServerOptions {
public:
    ServerOptions();

    /// The settings, or the first thing wrong with the arguments (the program name first, as
    /// QCoreApplication::arguments() gives them).
    Checked<ServerSettings> parse(const QStringList &arguments);
    /// What the chosen engine reads its own options from, after a successful parse.
    const QCommandLineParser &parser() const { return m_parser; }
    /// Prints the help and ends the process.
    [[noreturn]] void showHelp() { m_parser.showHelp(); }

private:
    Checked<ServerSettings> check() const;
    std::optional<Failure> checkListen(ServerSettings &settings) const;
    std::optional<Failure> checkIdentity(ServerSettings &settings) const;
    std::optional<Failure> checkEngine(ServerSettings &settings) const;

    QCommandLineParser m_parser;
    const QCommandLineOption m_config;
    const QCommandLineOption m_port;
    const QCommandLineOption m_listen;
    const QCommandLineOption m_translator;
    const QCommandLineOption m_translatorKey;
    const QCommandLineOption m_proxy;
    const QCommandLineOption m_accessLog;
    const QCommandLineOption m_grace;
    const QCommandLineOption m_thisUser;
    const QCommandLineOption m_token;
    const QCommandLineOption m_tokensFile;
    const QCommandLineOption m_engine;
    const QCommandLineOption m_record;
    const QCommandLineOption m_project;
    const QCommandLineOption m_keysUrl;
    const QCommandLineOption m_emulator;
    const QCommandLineOption m_limit;
};

} // namespace lexavo::server
