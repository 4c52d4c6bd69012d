// "On this computer" as a user meets it: the real application's composition starts its own
// lexavo-server with the on-device engine; speech played into a PulseAudio virtual microphone
// becomes captions and their Spanish translation in the shipping window.
#include "app_window.h"
#include "backend/identity/auth_service.h"
#include "pulse_tools.h"
#include "views/plex_fonts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lexavo;
using namespace lexavo::testing;

namespace {

QString allText(const SegmentList &segments) {
    QString text;
    for (const TranscriptSegment &segment : segments)
        text += segment.finalText + segment.tempText + u' ';
    return text.toLower();
}

int wordsHeard(const QString &text, const QStringList &words) {
    return int(std::count_if(words.cbegin(), words.cend(),
                             [&](const QString &w) { return text.contains(w); }));
}

// The children of `pid` called `name`, from /proc.
QList<qint64> childrenNamed(qint64 pid, const QByteArray &name) {
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < 0 || line.mid(open + 1, close - open - 1) != name)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest.at(1).toLongLong() == pid)
            found << entry.toLongLong();
    }
    return found;
}

bool processExists(qint64 pid) {
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid)) && ::kill(pid_t(pid), 0) == 0;
}

// Synthetic speech is not read perfectly, and what is heard shifts with where the capture's
// buffers happen to cut it ("that you'll playing football in the garden"), so three of these
// are enough. A sentence the engine hears well at every offset: with "The weather is nice
// today...", two words or fewer were heard at many offsets, and the test failed now and then.
const QStringList sentenceWords{QStringLiteral("children"), QStringLiteral("playing"),
                                QStringLiteral("football"), QStringLiteral("garden")};

// The app run as a user runs it, "On this computer"; `servers` are the lexavo-server
// children it started.
void launchApp(QProcess &app, QList<qint64> &servers) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(qEnvironmentVariable("LEXAVO_APP"), {QStringLiteral("--on-this-computer")});
    QVERIFY(app.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!(servers = childrenNamed(app.processId(), "lexavo-server")).isEmpty(),
                             20000);
}

} // namespace

class TestOnThisComputer : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_speech;

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        QVERIFY2(QFileInfo(qEnvironmentVariable("LEXAVO_SERVER")).isExecutable(),
                 "LEXAVO_SERVER names no lexavo-server");
        QVERIFY2(!runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
                      .startsWith(QLatin1Char('!')),
                 "the PulseAudio fixture is not running");
        registerPlexFonts();
        // The American voice, a little slower than its default: the engine's acoustic model is
        // American English, read at a speaker's pace.
        m_speech = m_home.filePath(QStringLiteral("football.wav"));
        runTool(QStringLiteral("espeak-ng"),
                {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"),
                 QStringLiteral("140"), QStringLiteral("-w"), m_speech,
                 QStringLiteral("The children are playing football in the garden.")});
        QVERIFY(QFileInfo(m_speech).size() > 0);
    }

    // Each test starts as a first launch: nothing remembered.
    void init() { QDir(m_home.filePath(QStringLiteral("config"))).removeRecursively(); }

    void theTokenNeverShowsOnTheCommandLineOrInTheEnvironment() {
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        app.application->auth()->useOnThisComputer();
        QTRY_VERIFY_WITH_TIMEOUT(app.application->auth()->isOnThisComputer(), 30000);
        const QString token = app.application->localServer().token();
        QVERIFY(token.size() >= 32);
        const qint64 pid = app.application->localServer().processId();
        for (const char *file : {"cmdline", "environ"}) {
            QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
            QVERIFY(proc.open(QIODevice::ReadOnly));
            QVERIFY2(!proc.readAll().contains(token.toLatin1()), file);
        }
        // Signing out stops it; the choice is forgotten.
        app.application->auth()->signOut();
        QTRY_VERIFY(!processExists(pid));
    }

    void spokenEnglishBecomesCaptionsAndSpanishThenStopKeepsThem() {
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        QVERIFY(app.startSessionOnThisComputer());
        TranscriptionViewModel *vm = app.viewModel();
        // A fresh profile starts with what the engine serves.
        QCOMPARE(vm->settings()->transcriptionLanguages(), QStringList{"en"});
        QCOMPARE(vm->settings()->translationLanguage(), QStringLiteral("ES"));
        // The pickers mark what the engine serves.
        QCOMPARE(vm->transcriptionServedHere(), QStringList{"en"});
        QVERIFY(vm->translationServedHere().contains(QStringLiteral("es")));
        QTest::qWait(500);
        auto player = play(QStringLiteral("micfeed"), m_speech);
        QTRY_VERIFY2_WITH_TIMEOUT(wordsHeard(allText(vm->transcriptionSegments()), sentenceWords) >=
                                      3,
                                  qPrintable(allText(vm->transcriptionSegments())), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            allText(vm->translationSegments()).contains(QStringLiteral("jardín")), 30000);
        QVERIFY2(!vm->isStalled(), qPrintable(vm->notificationMessage()));

        // Stop: the end of audio makes what is pending final, and the final words stay.
        QVERIFY(app.click(QStringLiteral("stopControl")));
        QTRY_VERIFY(!vm->isRecording());
        const auto finalText = [vm] {
            QString finals, pending;
            for (const TranscriptSegment &segment : vm->transcriptionSegments()) {
                finals += segment.finalText.toLower();
                pending += segment.tempText;
            }
            return pending.isEmpty() ? finals : QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(wordsHeard(finalText(), sentenceWords) >= 3,
                                  qPrintable(allText(vm->transcriptionSegments())), 5000);
    }

    void aServerThatDiesIsStartedAgainAndTheSessionGoesOn() {
        AppWindow app(qEnvironmentVariable("LEXAVO_SERVER"));
        QVERIFY2(app.window, qPrintable(app.errors.join(u'\n')));
        QVERIFY(app.startSessionOnThisComputer());
        TranscriptionViewModel *vm = app.viewModel();
        // Live first: a sentence comes through.
        QTest::qWait(500);
        auto first = play(QStringLiteral("micfeed"), m_speech);
        QTRY_VERIFY2_WITH_TIMEOUT(wordsHeard(allText(vm->transcriptionSegments()), sentenceWords) >=
                                      3,
                                  qPrintable(allText(vm->transcriptionSegments())), 30000);
        QTRY_VERIFY(first->state() == QProcess::NotRunning);
        vm->clearTranscript();

        // The banner says what happened; the reconnect notices of the socket follow it.
        QStringList banner;
        connect(vm, &TranscriptionViewModel::notificationChanged, this,
                [&] { banner << vm->notificationMessage(); });
        const qint64 pid = app.application->localServer().processId();
        ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(
            banner.contains(QStringLiteral("The captioning engine of this computer stopped "
                                           "unexpectedly. Starting it again...")),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(app.application->localServer().isReady(), 20000);
        QVERIFY(app.application->localServer().processId() != pid);

        // The session reconnects by itself and hears the next sentence.
        QTest::qWait(3000);
        auto second = play(QStringLiteral("micfeed"), m_speech);
        QTRY_VERIFY2_WITH_TIMEOUT(wordsHeard(allText(vm->transcriptionSegments()), sentenceWords) >=
                                      3,
                                  qPrintable(allText(vm->transcriptionSegments())), 30000);
        QVERIFY(vm->isRecording());
    }

    void killingTheAppLeavesNoServerBehind() {
        QProcess app;
        QList<qint64> servers;
        launchApp(app, servers);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(app.processId()), SIGKILL);
        QVERIFY(app.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(servers.first()), 5000);
    }

    // A session manager ends the app with SIGTERM, a closed terminal with SIGHUP. The app
    // waits for its server before it goes: where the new parent of orphans never reaps them
    // (this test stands in for such an init), nothing is left behind, not even a zombie.
    void endingTheAppWaitsForItsServer_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void endingTheAppWaitsForItsServer() {
        QFETCH(int, ending);
        init(); // each row a first launch, like the first
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        QList<qint64> servers;
        const auto reapOrphans = qScopeGuard([&servers] {
            ::prctl(PR_SET_CHILD_SUBREAPER, 0);
            // A server left behind became this process's child: end and reap it.
            for (qint64 server : servers) {
                if (childrenNamed(::getpid(), "lexavo-server").contains(server)) {
                    ::kill(pid_t(server), SIGKILL);
                    ::waitpid(pid_t(server), nullptr, 0);
                }
            }
        });
        QProcess app;
        launchApp(app, servers);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(app.processId()), ending);
        QVERIFY(app.waitForFinished(10000));
        QVERIFY2(app.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by signal %1").arg(app.exitCode())));
        QVERIFY2(!QFile::exists(QStringLiteral("/proc/%1").arg(servers.first())),
                 "the server outlived the app");
    }
};

QTEST_MAIN(TestOnThisComputer)
#include "tst_on_this_computer.moc"
