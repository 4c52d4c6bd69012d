#include "server_options.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lexavo::server;

// The server's command line, read in process: every rule between options, and what a good
// command line becomes.
class TestServerOptions : public QObject {
    Q_OBJECT

    static Checked<ServerSettings> parse(ServerOptions &options, const QStringList &arguments) {
        return options.parse(QStringList{QStringLiteral("lexavo-server")} + arguments);
    }

private slots:
    void refusesWhatCannotBeHonoured_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString beyond = QStringLiteral("serving beyond loopback needs --firebase-project");
        QTest::newRow("an option nobody takes") << QStringList{"--bogus"} << "Unknown option";
        QTest::newRow("--config without a file") << QStringList{"--config"} << "--config needs";
        QTest::newRow("an unknown engine") << QStringList{"--engine", "nope"} << "unknown engine";
        QTest::newRow("a port out of range")
            << QStringList{"--port", "65536"} << "--port must be a number from 0 to 65535";
        QTest::newRow("a port that is no number")
            << QStringList{"--port", "eighty"} << "--port must be a number";
        QTest::newRow("--listen beside --port")
            << QStringList{"--listen", "127.0.0.1:1", "--port", "2"} << "exclude each other";
        QTest::newRow("a listen address without a port")
            << QStringList{"--listen", "127.0.0.1"} << "--listen takes <address>:<port>";
        QTest::newRow("a token list beyond loopback")
            << QStringList{"--listen", "0.0.0.0:0", "--token", "t"} << beyond;
        QTest::newRow("no identity beyond loopback") << QStringList{"--listen", "[::]:0"} << beyond;
        QTest::newRow("the emulator beyond loopback")
            << QStringList{"--listen", "[::]:0", "--firebase-project", "demo-x",
                           "--firebase-emulator"}
            << beyond;
        QTest::newRow("this user only, beyond loopback")
            << QStringList{"--listen", "0.0.0.0:0", "--firebase-project", "p", "--this-user-only"}
            << "--this-user-only serves loopback only";
        QTest::newRow("a negative grace")
            << QStringList{"--drain-grace", "-1"} << "--drain-grace must be a number of seconds";
        QTest::newRow("a grace in words")
            << QStringList{"--drain-grace", "soon"} << "--drain-grace must be";
        QTest::newRow("the emulator without a project")
            << QStringList{"--firebase-emulator"} << "need --firebase-project";
        QTest::newRow("a keys URL without a project")
            << QStringList{"--firebase-keys-url", "https://keys.example/"}
            << "need --firebase-project";
        QTest::newRow("a tokens file that is not there")
            << QStringList{"--tokens-file", "/nonexistent/tokens"}
            << "cannot read /nonexistent/tokens";
        QTest::newRow("another engine's option")
            << QStringList{"--engine", "scripted", "--upstream-url", "wss://speech.example/"}
            << "--upstream-url belongs to the relay engine";
        QTest::newRow("a translator key without a translator")
            << QStringList{"--translator-key-file", "/dev/null"}
            << "--translator-key-file needs --translator";
        QTest::newRow("a proxy by name") << QStringList{"--proxy", "proxy.example"}
                                         << "--proxy takes an IP address, not \"proxy.example\"";
        QTest::newRow("a limit without a value")
            << QStringList{"--limit", "max-sessions-per-user"} << "--limit takes <name>=<value>";
        QTest::newRow("a limit nobody knows")
            << QStringList{"--limit", "max-fun=1"} << "unknown limit \"max-fun\"";
        QTest::newRow("a limit out of range")
            << QStringList{"--limit", "max-sessions-per-user=-3"}
            << "limit max-sessions-per-user must be a whole number";
    }

    void refusesWhatCannotBeHonoured() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        ServerOptions options;
        const Checked<ServerSettings> settings = parse(options, arguments);
        QVERIFY(!settings);
        QVERIFY2(settings.failure().contains(said), qPrintable(settings.failure()));
    }

    void readsAGoodCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("graceSeconds");
        QTest::addColumn<int>("tokens");
        QTest::newRow("nothing given: any port on loopback, a short grace")
            << QStringList{} << "127.0.0.1" << 0 << 2 << 0;
        QTest::newRow("served beyond loopback: a long grace")
            << QStringList{"--listen", "[::]:8080", "--firebase-project", "p"} << "::" << 8080 << 30
            << 0;
        QTest::newRow("a grace given wins")
            << QStringList{"--listen", "127.0.0.1:9", "--drain-grace", "0", "--token", "a",
                           "--token",  "b",           "--token",       "a"}
            << "127.0.0.1" << 9 << 0 << 2;
    }

    void readsAGoodCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(int, graceSeconds);
        QFETCH(int, tokens);
        ServerOptions options;
        const Checked<ServerSettings> settings = parse(options, arguments);
        QVERIFY2(settings, qPrintable(settings.failure()));
        QCOMPARE(settings->listen.address, QHostAddress(address));
        QCOMPARE(settings->listen.port, port);
        QCOMPARE(settings->drainGrace.count(), graceSeconds);
        QCOMPARE(settings->tokens.size(), tokens);
        QCOMPARE(settings->engine, &engineRegistry().first());
    }

    void aConfigurationFileLosesToTheCommandLine() {
        QTemporaryDir dir;
        QFile config(dir.filePath(QStringLiteral("server.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"engine":"scripted","port":1,"limit":{"max-sessions-per-user":1},)"
                     R"("proxy":["10.0.0.1","10.0.0.2"],"record":"/tmp/r.jsonl"})");
        config.close();
        ServerOptions options;
        const Checked<ServerSettings> settings =
            parse(options, {"--config", config.fileName(), "--port", "7"});
        QVERIFY2(settings, qPrintable(settings.failure()));
        QCOMPARE(settings->engine->name, QStringLiteral("scripted"));
        QCOMPARE(settings->listen.port, 7);
        QCOMPARE(settings->limits.maxSessionsPerUser, 1);
        QCOMPARE(settings->proxies.size(), 2);
        QCOMPARE(settings->recordFile, QStringLiteral("/tmp/r.jsonl"));
    }

    void choosesATranslatorOrSaysWhyNot_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("keyFile");
        QTest::addColumn<QString>("said");
        QTest::newRow("word list") << "word-list" << QString() << QString();
        QTest::newRow("LibreTranslate over https")
            << "libretranslate=https://translate.example" << QString() << QString();
        QTest::newRow("an unknown translator") << "deepl" << QString() << "--translator is";
        QTest::newRow("LibreTranslate in the clear")
            << "libretranslate=http://translate.example" << QString() << "must be https://";
        QTest::newRow("a key file that is not there")
            << "libretranslate=https://translate.example"
            << "/nonexistent/key"
            << "cannot read the translator key file /nonexistent/key";
    }

    void choosesATranslatorOrSaysWhyNot() {
        QFETCH(QString, choice);
        QFETCH(QString, keyFile);
        QFETCH(QString, said);
        const auto translator = chooseTranslator(choice, keyFile);
        QCOMPARE(bool(translator), said.isEmpty());
        QVERIFY2(translator ? *translator != nullptr : translator.failure().contains(said),
                 qPrintable(translator.failure()));
    }
};

QTEST_GUILESS_MAIN(TestServerOptions)
#include "tst_server_options.moc"
