#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"
#include "typed_notes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

// What is typed into the notes survives the process being killed at any moment (SIGKILL: no
// handler runs, nothing is flushed): a real typist process is killed part-way and the settings
// are loaded again the way the app loads them.
class TestSettingsCrash : public QObject {
    Q_OBJECT

    static constexpr int keystrokes = 3000;

private slots:
    void killedWhileTypingLosesNothing_data() {
        QTest::addColumn<int>("killAfter");
        for (int after : {1, 2, 25, 400, 1500, 2600})
            QTest::addRow("after %d keystrokes", after) << after;
    }
    void killedWhileTypingLosesNothing() {
        QFETCH(int, killAfter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QProcess typist;
        typist.start(QStringLiteral(SETTINGS_TYPIST), {path, QString::number(keystrokes)});
        QVERIFY(typist.waitForStarted());
        int reported = 0;
        const auto readReports = [&] {
            while (typist.canReadLine())
                reported = typist.readLine().trimmed().toInt();
        };
        while (reported < killAfter && typist.state() == QProcess::Running) {
            typist.waitForReadyRead(10000);
            readReports();
        }
        typist.kill(); // SIGKILL
        QVERIFY(typist.waitForFinished());
        readReports();
        QVERIFY(reported >= killAfter);

        JsonPreferenceStore store(path);
        QCOMPARE(store.problem(), QString());
        const QString loaded = UserSettings(store).notepadText();
        // Every keystroke reported done is there; one typed after the last report may be too.
        TypedNotes expected;
        while (expected.keystrokes() < reported)
            expected.press();
        while (expected.text() != loaded && expected.keystrokes() < keystrokes)
            expected.press();
        QVERIFY2(expected.text() == loaded,
                 qPrintable(QStringLiteral("reported %1 keystrokes, loaded %2 characters")
                                .arg(reported)
                                .arg(loaded.size())));
    }

    // Killed again and again in the same place, each run picking up what the last one left:
    // the kills land inside long journal lines, and a run's changes must survive the next kill
    // too. LEXAVO_KILL_TRIALS sets how many runs (a dozen by default).
    void killedAgainAndAgainLosesNothing() {
        const int trials = qEnvironmentVariableIntValue("LEXAVO_KILL_TRIALS") > 0
                               ? qEnvironmentVariableIntValue("LEXAVO_KILL_TRIALS")
                               : 12;
        QRandomGenerator random(26);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        int acknowledged = 0;
        qint64 lost = 0;
        for (int trial = 0; trial <= trials; ++trial) {
            QProcess typist;
            typist.start(QStringLiteral(SETTINGS_TYPIST), {path, QStringLiteral("rewrite")});
            QVERIFY(typist.waitForStarted());
            while (!typist.canReadLine())
                QVERIFY(typist.waitForReadyRead(10000));
            const QByteArray first = typist.readLine().trimmed();
            QVERIFY2(first.startsWith("loaded "), first.constData());
            const int loaded = first.mid(7).toInt();
            QVERIFY2(loaded >= 0, "the notes were garbled");
            lost += std::max(0, acknowledged - loaded);
            if (trial == trials) {
                typist.kill();
                typist.waitForFinished();
                break;
            }
            QElapsedTimer running;
            running.start();
            const qint64 runFor = random.bounded(10, 1000);
            while (running.elapsed() < runFor)
                typist.waitForReadyRead(int(std::max<qint64>(1, runFor - running.elapsed())));
            typist.kill(); // SIGKILL, at no particular moment
            QVERIFY(typist.waitForFinished());
            acknowledged = loaded;
            while (typist.canReadLine())
                acknowledged = std::max(acknowledged, typist.readLine().trimmed().toInt());
        }
        qInfo("%d kills, last acknowledged rewrite %d, %lld acknowledged rewrites lost", trials,
              acknowledged, lost);
        QCOMPARE(lost, 0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "tst_settings_crash.moc"
