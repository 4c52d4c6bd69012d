#include "domain/language_table.h"
#include "domain/perceived_text.h"
#include "presentation/screen_area.h"
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"
#include "presentation/settings/workspace_layout_settings.h"
#include "workspace_harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

using namespace lexavo;

namespace {

QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Settings files as another program, a hand edit or a damaged disk could leave them, each
// well-formed enough to be read: what the app made of them must stay within what it can use.
void craftedSettingsFiles() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<bool>("warns");    // the damaged-settings banner is shown
    QTest::addColumn<int>("notesSize"); // characters of notes kept, -1: not checked

    const QString run1MB(1'000'000, QLatin1Char('x'));
    QJsonArray manyLanguages;
    for (int i = 0; i < 100'000; ++i)
        manyLanguages.append(QStringLiteral("en"));
    QByteArray damaged = "{\n    \"settings.notepadText\": \"kept\",\n"
                         "    \"settings.transcriptionLanguages\": [\n";
    for (int line = 0; line < 160'000; ++line)
        damaged += "        \"de\",\n";
    damaged += "        \"e";

    QTest::newRow("ordinary") << json({{"settings.model", "zephra25"},
                                       {"settings.transcriptionLanguages", QJsonArray{"en", "de"}},
                                       {"settings.notepadText", "Dose 5 mg\nnext patient"},
                                       {"settings.showNotepad", true},
                                       {"ui.notesSize.width", 420},
                                       {"ui.notesOffset.x", -60}})
                              << QByteArray() << false << 22;
    QTest::newRow("empty object") << QByteArray("{}") << QByteArray() << false << 0;
    QTest::newRow("notes pane of a hundred million points")
        << json({{"settings.showNotepad", true},
                 {"ui.notesSize.width", 1e8},
                 {"ui.notesSize.height", 1e8},
                 {"ui.notesOffset.x", -1e300},
                 {"ui.dictionaryOffset.y", 1e300}})
        << QByteArray() << false << 0;
    QTest::newRow("1 MB of notes in one run")
        << json({{"settings.showNotepad", true}, {"settings.notepadText", run1MB}}) << QByteArray()
        << false << 1'000'000;
    QTest::newRow("5 MB of notes in one run")
        << json({{"settings.showNotepad", true}, {"settings.notepadText", run1MB.repeated(5)}})
        << QByteArray() << false << 5'000'000;
    QTest::newRow("notes typed after the last write")
        << json({{"settings.showNotepad", true},
                 {"settings.notepadText", "abc"},
                 {"store.sequence", 3}})
        << QJsonDocument(QJsonObject{{"n", 4},
                                     {"k", "settings.notepadText"},
                                     {"was", 3},
                                     {"at", 3},
                                     {"cut", 0},
                                     {"put", "d"}})
                   .toJson(QJsonDocument::Compact) +
               '\n'
        << false << 4;
    QTest::newRow("160,000 lines cut short") << damaged << QByteArray() << true << 4;
    QTest::newRow("100,000 transcription languages")
        << json({{"settings.transcriptionLanguages", manyLanguages}}) << QByteArray() << true << 0;
    QTest::newRow("a language code of 1 MB")
        << json({{"settings.transcriptionLanguages", QJsonArray{"en", run1MB}}}) << QByteArray()
        << true << 0;
    QTest::newRow("a translation language of 1 MB")
        << json({{"settings.translationLanguage", run1MB}}) << QByteArray() << true << 0;
    QTest::newRow("a context of 1 MB")
        << json({{"settings.customContext", run1MB}}) << QByteArray() << true << 0;
    QTest::newRow("a text size of 1e300")
        << json({{"settings.fontSize", 1e300}}) << QByteArray() << true << 0;
}

void writeSettings(const QString &folder, const QByteArray &settings, const QByteArray &journal) {
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/settings.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    if (journal.isEmpty())
        return;
    QFile pending(folder + QStringLiteral("/settings.json.journal"));
    QVERIFY(pending.open(QIODevice::WriteOnly));
    pending.write(journal);
}

// Peak resident memory of this process since the last reset, in kB.
qint64 peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void waitForFrame(QQuickWindow *window) {
    bool drawn = false;
    QObject::connect(
        window, &QQuickWindow::afterRendering, window, [&drawn] { drawn = true; },
        Qt::DirectConnection);
    window->update();
    QTRY_VERIFY(drawn);
}

} // namespace

class TestStoredSettings : public QObject {
    Q_OBJECT

private slots:
    // Loaded the way the app loads them (the settings store, the workspace with its view model,
    // layout and notes pane), each crafted file yields values within what the app can use,
    // keeps the notes whole, costs memory in proportion to its size, and gives the
    // damaged-settings warning exactly when something was cut back or lost.
    void loadsWithinBounds_data() { craftedSettingsFiles(); }
    void loadsWithinBounds() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, journal);
        QFETCH(bool, warns);
        QFETCH(int, notesSize);
        QTemporaryDir dir;
        writeSettings(dir.path(), settings, journal);
        const bool peakMeasured = resetPeakResident();
        const qint64 before = peakResidentKb();
        {
            JsonPreferenceStore store(dir.filePath(QStringLiteral("settings.json")));
            WorkspaceHarness::prepare(&store, Timing{});
            WorkspaceHarness ws;
            QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
            TranscriptionViewModel *vm = ws.viewModel();
            UserSettings *loaded = vm->settings();
            if (loaded->showNotepad()) {
                QTRY_VERIFY(ws.item(QStringLiteral("notesEditor")));
                QTRY_VERIFY(!ws.item(QStringLiteral("notesEditor"))->property("readOnly").toBool());
            }
            waitForFrame(ws.window());

            // The warning the workspace opens with (a demo session clears it when it starts).
            const QString warning = store.problem();
            QVERIFY2(warning.isEmpty() != warns, qPrintable(warning));
            if (warns)
                QVERIFY(warning.contains(QStringLiteral("damaged")));
            QVERIFY(loaded->transcriptionLanguages().size() <= allLanguages().size());
            for (const QString &code : loaded->transcriptionLanguages())
                QVERIFY(code.size() <= 35);
            QVERIFY(loaded->translationLanguage().size() <= 35);
            QVERIFY(perceivedLength(loaded->customContext()) <= 300);
            QVERIFY(loaded->fontSize() >= 14 && loaded->fontSize() <= 44);
            const auto *layout =
                ws.content()->property("layout").value<WorkspaceLayoutSettings *>();
            QVERIFY(layout);
            const QSizeF extent = screenArea().size();
            QVERIFY(layout->notesSizeWidth() <= extent.width());
            QVERIFY(layout->notesSizeHeight() <= extent.height());
            QVERIFY(qAbs(layout->notesOffsetX()) <= extent.width());
            QVERIFY(qAbs(layout->dictionaryOffsetY()) <= extent.height());
            if (notesSize >= 0)
                QCOMPARE(loaded->notepadText().size(), notesSize);
        }
        if (peakMeasured) {
            // The notes editor holds about 80 bytes per character of notes once laid out.
            const qint64 grown = peakResidentKb() - before;
            const qint64 allowed = 120 * 1024 + 100 * settings.size() / 1024;
            QVERIFY2(grown <= allowed, qPrintable(QStringLiteral("%1 kB more at the peak, %2 kB "
                                                                 "allowed")
                                                      .arg(grown)
                                                      .arg(allowed)));
        }
    }

    // The application itself starts with each of them, draws its window and quits normally:
    // under Xvfb with the OpenGL renderer, where an unbounded pane size used to abort.
    void appStartsWithThem_data() { craftedSettingsFiles(); }
    void appStartsWithThem() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, journal);
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            QSKIP("xvfb-run is not installed");
        QTemporaryDir dir;
        writeSettings(dir.filePath(QStringLiteral("Lexavo/Lexavo Desktop")), settings, journal);
        const QString picture = dir.filePath(QStringLiteral("window.png"));
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi"));
        env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"),
                            QStringLiteral("-screen 0 1600x1000x24"), QStringLiteral(LEXAVO_APP),
                            QStringLiteral("--demo"), QStringLiteral("--screenshot"), picture});
        // Not a measure of speed (the benchmarks are): a start that hangs must not hang the suite.
        if (!app.waitForFinished(180'000)) {
            app.kill();
            QFAIL("the app did not quit within three minutes");
        }
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY(!QImage(picture).isNull());
        // The largest process started so far (the app or its X server) stayed within 1.5 GB.
        rusage children{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &children), 0);
        QVERIFY2(children.ru_maxrss < 1536 * 1024, qPrintable(QString::number(children.ru_maxrss)));
        // A preview never changes the user's files.
        QFile file(dir.filePath(QStringLiteral("Lexavo/Lexavo Desktop/settings.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settings);
    }
};

QTEST_MAIN(TestStoredSettings)
#include "tst_stored_settings.moc"
