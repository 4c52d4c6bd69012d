#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"
#include "typed_notes.h"

#include <QProcess>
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
};

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "tst_settings_crash.moc"
