// The user's own speech service key "On this computer", as a user meets it: the real
// application with its own lexavo-server relaying the stand-in speech service, reached through
// the sidebar, the key sheet and the start control, with no keyring on this desktop.
#include "app_window.h"
#include "backend/identity/auth_service.h"
#include "fake_speech_service.h"
#include "presentation/speech/speech_service_settings.h"
#include "pulse_tools.h"
#include "views/plex_fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace lexavo;
using namespace lexavo::testing;

namespace {

const QByteArray serviceKey = "sk-user-own-3f9a1c77e2";

// Every line the app logs, as the test's own handler would print it.
QByteArray appLog;
QtMessageHandler testHandler = nullptr;
void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &line) {
    appLog += QByteArray(context.category ? context.category : "") + ": " + line.toUtf8() + '\n';
    testHandler(type, context, line);
}

QByteArray procFile(qint64 pid, const char *name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under `folder` whose bytes hold `secret`.
QStringList filesHolding(const QString &folder, const QByteArray &secret) {
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            found << file.fileName();
    }
    return found;
}

} // namespace

class TestSpeechService : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_log;
    int m_stderr = -1;

    // Signs in on this computer, opens the key sheet from the sidebar and checks `key` there,
    // typed as a user pastes it.
    static void
    enterKey(AppWindow &app, const QByteArray &key,
             SpeechServiceSettings::CheckState said = SpeechServiceSettings::CheckState::Works) {
        QVERIFY(app.click(QStringLiteral("onThisComputerButton")));
        QTRY_VERIFY_WITH_TIMEOUT(app.viewModel() != nullptr, 30000);
        QVERIFY(app.viewModel()->speechService());
        QTest::qWait(300); // the workspace fades in
        QVERIFY(app.click(QStringLiteral("speechRow")));
        QVERIFY(app.click(QStringLiteral("speechKeyField")));
        for (const char letter : key)
            QTest::keyClick(app.window.get(), letter);
        QVERIFY(app.click(QStringLiteral("checkKeyButton")));
        QTRY_COMPARE_WITH_TIMEOUT(app.viewModel()->speechService()->checkState(), said, 15000);
        QVERIFY(app.click(QStringLiteral("speechCloseButton")));
        // No session runs: the app's own server turns to the service now.
        QTRY_VERIFY_WITH_TIMEOUT(app.viewModel()->speechService()->servesService(), 20000);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        // No Secret Service answers here: the key lives for the run only, and the user is told.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lexavo-test-bus");
        // Everything the app and its server can log, into a file both write to.
        qputenv("QT_LOGGING_RULES", "lexavo.*.debug=true");
        QLoggingCategory::setFilterRules(QStringLiteral("lexavo.*.debug=true"));
        testHandler = qInstallMessageHandler(keepLine);
        m_log = m_home.filePath(QStringLiteral("stderr.log"));
        const int log = ::open(QFile::encodeName(m_log).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(log >= 0);
        m_stderr = ::dup(STDERR_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::close(log);
        QVERIFY2(!runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
                      .startsWith(QLatin1Char('!')),
                 "the PulseAudio fixture is not running");
        registerPlexFonts();
    }
    void cleanupTestCase() {
        if (m_stderr >= 0)
            ::dup2(m_stderr, STDERR_FILENO);
        qInstallMessageHandler(testHandler);
    }
    void init() {
        QDir(m_home.filePath(QStringLiteral("config"))).removeRecursively();
        QDir(m_home.filePath(QStringLiteral("data"))).removeRecursively();
    }

    void aGoodKeyBringsTheServicesWordsAndStaysSecret() {
        FakeSpeechService::Behaviour behaviour;
        behaviour.acceptedKey = serviceKey;
        FakeSpeechService standIn(behaviour);
        qputenv("LEXAVO_SPEECH_SERVICE_URL", standIn.url().toString().toUtf8());
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        enterKey(app, serviceKey);
        if (QTest::currentTestFailed())
            return;
        TranscriptionViewModel *vm = app.viewModel();
        // Said once, and it waits for the user: the key is not remembered for the next run.
        QVERIFY2(vm->notificationMessage().contains(QLatin1String("can't be remembered")),
                 qPrintable(vm->notificationMessage()));
        QVERIFY(vm->notificationPersists());
        // The pickers offer everything the service serves, not this computer's list.
        QVERIFY(vm->transcriptionServedHere().isEmpty());
        QVERIFY(!vm->recognisesHere());
        vm->settings()->setTranslationLanguage(QStringLiteral("DE"));

        QVERIFY(app.click(QStringLiteral("startControl")));
        QTRY_VERIFY_WITH_TIMEOUT(!standIn.stream(1).startText.isEmpty(), 10000);
        QCOMPARE(standIn.stream(1).authorization, "Bearer " + serviceKey);
        standIn.send(1, R"({"tokens":[{"text":" Good","is_final":true,"speaker":"1",)"
                        R"("language":"en"},{"text":" Guten","is_final":true,"speaker":"1",)"
                        R"("language":"de","translation_status":"translation"}]})");
        QTRY_COMPARE(vm->transcriptionSegments().size(), 1);
        QCOMPARE(vm->transcriptionSegments().at(0).finalText, QStringLiteral(" Good"));
        QTRY_COMPARE(vm->translationSegments().size(), 1);
        QCOMPARE(vm->translationSegments().at(0).finalText, QStringLiteral(" Guten"));
        QVERIFY(!vm->isStalled());
        QVERIFY(app.click(QStringLiteral("stopControl")));
        QTRY_VERIFY(standIn.stream(1).ended);

        const qint64 server = app.application->localServer().processId();
        for (const char *file : {"cmdline", "environ"}) {
            QVERIFY2(!procFile(server, file).contains(serviceKey), file);
            QVERIFY2(!procFile(::getpid(), file).contains(serviceKey), file);
        }
        app.window.reset();
        app.application.reset(); // settings, journal and history written out and closed
        for (const QString &folder : {QStringLiteral("config"), QStringLiteral("data")}) {
            const QStringList holding = filesHolding(m_home.filePath(folder), serviceKey);
            QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u' ')));
        }
        QVERIFY(appLog.contains("speech service key check")); // the app's log was kept
        QVERIFY(!appLog.contains(serviceKey));
        QFile log(m_log);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray serverLog = log.readAll();
        QVERIFY(serverLog.contains("relay engine")); // the server's went there
        QVERIFY(!serverLog.contains(serviceKey));
    }

    // A key revoked since it was checked: the first connection is refused, no other is
    // tried, the session shows as stalled with a red banner, and the banner's button opens
    // the key sheet. Removing the key there goes back to this computer at the next start.
    void aRefusedKeyStopsAtOnceAndLeadsToTheSheet() {
        FakeSpeechService::Behaviour behaviour;
        behaviour.acceptedKey = serviceKey;
        FakeSpeechService standIn(behaviour);
        qputenv("LEXAVO_SPEECH_SERVICE_URL", standIn.url().toString().toUtf8());
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        enterKey(app, serviceKey);
        if (QTest::currentTestFailed())
            return;
        TranscriptionViewModel *vm = app.viewModel();
        vm->clearNotification();
        standIn.setAcceptedKey("a-key-issued-later");

        QElapsedTimer since;
        QVERIFY(app.click(QStringLiteral("startControl")));
        since.start();
        QTRY_VERIFY_WITH_TIMEOUT(vm->isStalled(), 2000);
        QVERIFY(since.elapsed() < 2000);
        QVERIFY2(vm->notificationMessage().contains(QLatin1String("refused your key")),
                 qPrintable(vm->notificationMessage()));
        QCOMPARE(vm->notificationKind(), NotificationKind::Error);
        QVERIFY(vm->notificationPersists());
        QTest::qWait(1100);                 // past the reconnect delay
        QCOMPARE(standIn.streamCount(), 2); // the check's, and the session's one attempt
        QVERIFY(vm->isStalled());

        QVERIFY(app.click(QStringLiteral("bannerRetry")));
        QTRY_VERIFY(app.item(QStringLiteral("speechSheet")));
        QVERIFY(app.click(QStringLiteral("removeKeyButton")));
        SpeechServiceSettings *speech = vm->speechService();
        QVERIFY(!speech->hasKey() && !speech->usesService());
        // The running session is not cut: the server changes once it stops.
        QVERIFY(speech->servesService());
        QVERIFY(speech->note().contains(QLatin1String("next Start")));
        QVERIFY(app.click(QStringLiteral("speechCloseButton")));
        QVERIFY(app.click(QStringLiteral("stopControl")));
        QTRY_VERIFY_WITH_TIMEOUT(!speech->servesService(), 30000);
        QCOMPARE(vm->transcriptionServedHere(), QStringList{"en"});
    }

    // No service at the address: the key is kept unchecked, the session stops at once, and
    // the banner offers this computer's recognition, which carries the same session on.
    void anUnreachableServiceOffersThisComputerForTheSession() {
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        const quint16 port = gone.serverPort();
        gone.close(); // nobody listens there now
        qputenv("LEXAVO_SPEECH_SERVICE_URL",
                QStringLiteral("ws://127.0.0.1:%1/transcribe-websocket").arg(port).toUtf8());
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        enterKey(app, serviceKey, SpeechServiceSettings::CheckState::Unreachable);
        if (QTest::currentTestFailed())
            return;
        TranscriptionViewModel *vm = app.viewModel();
        vm->clearNotification();

        QVERIFY(app.click(QStringLiteral("startControl")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->isStalled(), 2000);
        QVERIFY2(vm->notificationMessage().contains(QLatin1String("cannot be reached")),
                 qPrintable(vm->notificationMessage()));
        QCOMPARE(vm->notificationActionText(), QStringLiteral("Use this computer"));
        QVERIFY(app.click(QStringLiteral("bannerRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(!vm->speechService()->servesService(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!vm->isStalled(), 10000);
        QVERIFY(vm->isRecording());
        QCOMPARE(vm->transcriptionServedHere(), QStringList{"en"});
        // Only for this session: the choice stands, and the next start tries the service.
        QVERIFY(vm->speechService()->usesService());
        QVERIFY(app.click(QStringLiteral("stopControl")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->speechService()->servesService(), 30000);
    }
};

QTEST_MAIN(TestSpeechService)
#include "tst_speech_service.moc"
