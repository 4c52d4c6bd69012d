/*
 * Drives the history pane's browser over sessions that were recorded through a real view model
 * into a real file. A Browsing speaks two finished sessions and leaves a third one running, so row
 * 0 is the live session, row 1 the one with three segments and row 2 the oldest. Searching,
 * writing and exporting finish after the call that starts them, so the tests wait with QTRY macros
 * or signal spies before they check.
 */
#include "history/transcript_export.h"
#include "presentation/history/history_browser.h"
#include "recorded_session.h"
#include "token_builders.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// Two finished sessions and a third one running, seen through the history pane's browser.
struct Browsing : RecordedSession {
    // The base class is fully constructed by now, so `vm` already exists here.
    HistoryBrowser *browser = vm->history();

    Browsing() {
        vm->startRecording();
        batch(1s, {tok("Budget review.", true), tl("Revisión del presupuesto.", true)});
        vm->stopRecording();
        // More than a day, so the two finished sessions fall on different dates at whatever hour
        // the clock starts.
        clock.advance(std::chrono::hours(26));
        vm->startRecording();
        batch(1s, {tok("Hello", true)});
        // Another speaker than before and after, so the three batches become three segments; at
        // one second each, the session lasts the 3 s expected below.
        batch(1s, {tok("Where is the needle?", true, 2)});
        batch(1s, {tok("In the haystack.", true)});
        vm->stopRecording();
        clock.advance(1h);
        vm->startRecording();
        batch(1s, {tok("Still talking", true)});
        // Activated only once the queue is written, so that the tests can count on all three rows
        // from the start.
        flushHistory(*history);
        browser->setActive(true);
    }

    // Finds the role number by its name, as a QML delegate would use it. An unknown name gives key
    // 0, which is Qt::DisplayRole, so a misspelt role shows up as a wrong value and not as an
    // error.
    QVariant sessionRole(int row, const char *role) const {
        const auto *model = browser->sessions();
        return model->data(model->index(row), model->roleNames().key(role));
    }
};

} // namespace

class TestHistoryBrowser : public QObject {
    Q_OBJECT
private slots:
    void listsSessionsNewestFirst() {
        Browsing b;
        // Stays attached until the test ends, so the change made by stopRecording() below is
        // checked for model consistency too.
        QAbstractItemModelTester tester(b.browser->sessions());
        QCOMPARE(b.browser->sessions()->count(), 3);
        QCOMPARE(b.sessionRole(0, "firstWords").toString(), "Still talking");
        QVERIFY(b.sessionRole(0, "isLive").toBool());
        QCOMPARE(b.sessionRole(1, "firstWords").toString(),
                 "Hello Where is the needle? In the haystack.");
        QVERIFY(!b.sessionRole(1, "isLive").toBool());
        QCOMPARE(b.sessionRole(1, "durationText").toString(), "3 s");
        QCOMPARE(b.sessionRole(2, "languagesText").toString(), "RU → ES"); // the default languages
        QCOMPARE(b.sessionRole(1, "detailText").toString(),
                 b.sessionRole(1, "dateText").toString() + "  ·  3 s  ·  " +
                     b.sessionRole(1, "languagesText").toString());

        // A session that ends while the pane is shown is listed at once, no longer live.
        b.vm->stopRecording();
        QTRY_VERIFY(!b.sessionRole(0, "isLive").toBool());
    }

    void searchResultOpensItsSessionAtItsLine() {
        Browsing b;
        b.browser->setQuery("NEEDLE");
        QVERIFY(b.browser->showsResults());
        // Searched on another thread: typing goes on while the index is read.
        QCOMPARE(b.browser->results()->count(), 0);
        QTRY_COMPARE(b.browser->results()->count(), 1);
        // Must exist before openResult(), which emits the signal during the call: its count is
        // checked without waiting.
        QSignalSpy focus(b.browser, &HistoryBrowser::focusRequested);
        b.browser->openResult(0);
        QVERIFY(b.browser->hasOpenedSession());
        // The whole session is opened, with all three segments, and not only the line that
        // matched.
        QCOMPARE(b.browser->transcription()->count(), 3);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus[0][0].toInt(), 0); // the transcription pane
        QCOMPARE(focus[0][1].toInt(), 1); // its second row
        QCOMPARE(b.browser->focusedSegmentId(),
                 b.browser->transcription()->segments()[1].id.toString(QUuid::WithoutBraces));

        b.browser->close();
        QVERIFY(!b.browser->hasOpenedSession());
        QCOMPARE(b.browser->results()->count(), 1); // back to the results
    }

    void openedLiveSessionFollowsTheSpeech() {
        Browsing b;
        b.browser->open(b.sessionRole(0, "sessionId").toLongLong());
        QVERIFY(b.browser->openedIsLive());
        QCOMPARE(b.browser->transcription()->count(), 1);
        // Speaker 2 follows speaker 1, so these words begin a second segment instead of growing
        // the first.
        b.batch(3s, {tok("More words.", true, 2)});
        QTRY_COMPARE(b.browser->transcription()->count(), 2);
    }

    void renamedSessionKeepsItsName() {
        Browsing b;
        const qint64 id = b.sessionRole(1, "sessionId").toLongLong();
        b.browser->open(id);
        // Remembered so that clearing the name can be shown to bring back exactly this title.
        const QString dated = b.browser->openedTitle();
        // The outer spaces are dropped and the three between the words become one.
        b.browser->rename("  Needle   meeting ");
        QCOMPARE(b.browser->openedTitle(), "Needle meeting");
        // The opened title changed at once; the row in the list may follow later, so this check is
        // repeated.
        QTRY_COMPARE(b.sessionRole(1, "title").toString(), "Needle meeting");
        b.browser->rename("");
        QCOMPARE(b.browser->openedTitle(), dated); // an empty name shows the date again
    }

    void deletingWaitsForConfirmation() {
        Browsing b;
        b.browser->open(b.sessionRole(1, "sessionId").toLongLong());
        b.browser->requestDeleteSession();
        QCOMPARE(b.browser->pendingDeletion(), HistoryBrowser::DeleteSession);
        b.browser->cancelDeletion();
        // A deletion queued by mistake would have been carried out by now, so the count below
        // proves that cancelling queued none.
        QVERIFY(flushHistory(*b.history));
        QCOMPARE(b.browser->sessions()->count(), 3);

        b.browser->requestDeleteSession();
        b.browser->confirmDeletion();
        QVERIFY(!b.browser->hasOpenedSession());
        QTRY_COMPARE(b.browser->sessions()->count(), 2);
        QCOMPARE(b.history->search("needle").size(), 0);

        // The third session is still being recorded at this point, and it has to leave the list as
        // well.
        b.browser->requestDeleteAll();
        QCOMPARE(b.browser->pendingDeletion(), HistoryBrowser::DeleteAll);
        b.browser->confirmDeletion();
        QTRY_COMPARE(b.browser->sessions()->count(), 0);
    }

    void exportWritesTheChosenFormat_data() {
        QTest::addColumn<QString>("name");
        // Position of the chosen format in the dialog's list: the rows show 2 adding .srt and 4
        // adding .json.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("name without suffix takes the filter's")
            << "talk" << 2 << "talk.srt" << QByteArray("1\n00:00:01,000");
        QTest::newRow("a suffix wins over the filter")
            << "talk.vtt" << 0 << "talk.vtt" << QByteArray("WEBVTT\n");
        QTest::newRow("json") << "talk" << 4 << "talk.json" << QByteArray("{");
    }
    void exportWritesTheChosenFormat() {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, begins);
        Browsing b;
        b.browser->open(b.sessionRole(1, "sessionId").toLongLong());
        QSignalSpy finished(b.browser, &HistoryBrowser::exportFinished);
        b.browser->exportTo(QUrl::fromLocalFile(b.dir.filePath(name)), filter);
        // The result comes as a signal after exportTo() has returned: first whether it succeeded,
        // then the path.
        QVERIFY(finished.wait());
        QVERIFY(finished[0][0].toBool());
        // The reported path is the one really written, with the added suffix, and not the name as
        // passed.
        QCOMPARE(finished[0][1].toString(), b.dir.filePath(written));
        QFile file(b.dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(begins), qPrintable(written));
        QCOMPARE(b.vm->notification()->kind, NotificationKind::Success);
    }

    void exportThatCannotBeWrittenSaysSo() {
        Browsing b;
        b.browser->open(b.sessionRole(1, "sessionId").toLongLong());
        QSignalSpy finished(b.browser, &HistoryBrowser::exportFinished);
        // Neither folder exists, and the export is expected to fail rather than create them.
        b.browser->exportTo(QUrl::fromLocalFile(b.dir.filePath("missing/folder/talk.txt")), 0);
        QVERIFY(finished.wait());
        QVERIFY(!finished[0][0].toBool());
        QCOMPARE(b.vm->notification()->kind, NotificationKind::Error);
    }

    // A new account may have no documents folder: the dialog opens at home until there is one.
    void exportFolderExists() {
        Browsing b;
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        // A failing QCOMPARE returns early, and the guard restores the variables even then.
        // Otherwise later tests would look for a home folder that is already removed.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", config);
        });
        QTemporaryDir newHome;
        qputenv("HOME", QFile::encodeName(newHome.path()));
        // QStandardPaths reads user-dirs.dirs from the configuration folder. Pointing it into the
        // empty home keeps the real user's choice of a documents folder out of the test.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(newHome.filePath(".config")));
        QCOMPARE(b.browser->exportFolder(), QUrl::fromLocalFile(newHome.path()));
        QVERIFY(QDir(newHome.path()).mkdir("Documents"));
        QCOMPARE(b.browser->exportFolder(), QUrl::fromLocalFile(newHome.filePath("Documents")));
    }

    // What a save dialog answers, as each kind of dialog answers it.
    void dialogAnswerNamesTheTypedFile_data() {
        QTest::addColumn<QUrl>("answer");
        QTest::addColumn<QString>("path");
        QTest::newRow("the desktop's dialog")
            << QUrl::fromLocalFile("/srv/talks/review.srt") << "/srv/talks/review.srt";
        QTest::newRow("a name in the shown folder")
            << QUrl("/home/ann/Documents/review.srt") << "/home/ann/Documents/review.srt";
        QTest::newRow("a name in a folder below it") << QUrl("/home/ann/Documents/talks/review.srt")
                                                     << "/home/ann/Documents/talks/review.srt";
        // The typed path was appended to the shown folder, so the double slash marks where it
        // begins: all before the second slash is dropped.
        QTest::newRow("a typed full path")
            << QUrl("/home/ann/Documents//var/tmp/review.srt") << "/var/tmp/review.srt";
        QTest::newRow("a typed full path, the folder as a file address")
            << QUrl::fromLocalFile("/root//var/tmp/review.srt") << "/var/tmp/review.srt";
        // QUrl reads a text that begins with two slashes as a host, so here `review.srt` is the
        // host and the path is empty. Taking the path alone would lose the name.
        QTest::newRow("a name with the root shown") << QUrl("//review.srt") << "/review.srt";
        // A `~` as a whole path component stands for the home folder, and the shown folder in
        // front of it is dropped.
        QTest::newRow("a typed home path") << QUrl("/home/ann/Documents/~/talks/review.srt")
                                           << QDir::homePath() + "/talks/review.srt";
    }
    void dialogAnswerNamesTheTypedFile() {
        QFETCH(QUrl, answer);
        QFETCH(QString, path);
        QCOMPARE(HistoryBrowser::chosenPath(answer), path);
    }

    void copyAllPutsThePlainTextOnTheClipboard() {
        Browsing b;
        b.browser->open(b.sessionRole(0, "sessionId").toLongLong());
        b.browser->setExportContent(int(TranscriptExport::Content::Transcription));
        b.batch(1s, {tok("Said just now.", true)}); // still queued for writing: copied too
        b.browser->copyAll();
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains("Said just now."));
        QVERIFY(QGuiApplication::clipboard()->text().contains("] S1: Still talking"));
    }
};

// The clipboard needs a QGuiApplication, so the guiless main used by the other history tests would
// not do.
QTEST_MAIN(TestHistoryBrowser)
#include "tst_history_browser.moc"
