/*
 * Drives a recorded session through scripted batches of speech tokens on a manual clock, then
 * checks what the history holds once the session is over. A test starts recording, feeds batches
 * that each move the clock forward before their tokens arrive, stops, and reads the result back
 * through kept(). Tokens marked true are final and end up in the stored text, while those marked
 * false last until a later batch replaces or withdraws them. The last test builds the view model
 * by hand over a broken database file, because the warning has to appear at construction.
 */
#include "recorded_session.h"
#include "token_builders.h"

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// Reduces segments to their texts, in list order, so one comparison covers count, order and
// wording.
QStringList textsOf(const QList<StoredSegment> &segments) {
    QStringList texts;
    for (const StoredSegment &s : segments)
        texts.append(s.text);
    return texts;
}

} // namespace

class TestSessionHistory : public QObject {
    Q_OBJECT
private slots:
    void scriptedSessionLandsWithItsTimes() {
        RecordedSession s;
        // Read before recording starts, while the clock stands still, so it must equal the stored
        // start to the millisecond.
        const Timestamp started = s.clock.now();
        s.vm->startRecording();
        // " every" is a guess that the next batch replaces with " everyone."; if both were stored
        // the line would read "Hello every everyone.".
        s.batch(500ms, {tok("Hello", true), tok(" every", false), tl("Hola", true, 1, "es")});
        s.batch(700ms, {tok(" everyone.", true), tl(" a todos.", true, 1, "es")});
        s.batch(300ms, {tok("Hi", true, 2), tok(" there", false, 2)});
        s.batch(100ms, {});                         // " there" is withdrawn
        s.batch(2900ms, {tok("Back", true, 2)});    // after a long pause: a new segment
        s.batch(1000ms, {tok(" again", false, 2)}); // never final: not kept
        s.clock.advance(2s);
        s.vm->stopRecording();

        const QList<SessionTranscript> kept = s.kept();
        QCOMPARE(kept.size(), 1);
        const SessionTranscript &session = kept[0];
        QCOMPARE(session.info.engine, "stt-rt-v4");
        QCOMPARE(session.info.audioSource, "mic");
        QCOMPARE(session.info.startedAt.toMSecsSinceEpoch(),
                 std::chrono::duration_cast<std::chrono::milliseconds>(started.time_since_epoch())
                     .count());
        // The batches add up to 5500 ms and the final advance brings 7500, so the end is the
        // moment of the stop and not of the last words.
        QCOMPARE(session.info.startedAt.msecsTo(*session.info.endedAt), 7500);

        const QList<StoredSegment> &lines = session.transcription;
        QCOMPARE(textsOf(lines), QStringList({"Hello everyone.", "Hi", "Back"}));
        QCOMPARE(lines[0].startMs, 500);
        QCOMPARE(lines[0].endMs, 1200);
        // When each part of the text arrived: what subtitles are timed by.
        QCOMPARE(lines[0].progress, (QList<TextProgress>{{5, 500}, {15, 1200}}));
        // Each progress pair is a text length and a time: 5 characters of "Hello" at 500, then 15
        // characters at 500 + 700 = 1200.
        QCOMPARE(lines[0].language, "en");
        QCOMPARE(lines[1].speaker, 2);
        // "Hi" came in one batch, at 500 + 700 + 300 = 1500, so its start and end are equal.
        QCOMPARE(lines[1].startMs, 1500);
        QCOMPARE(lines[1].endMs, 1500);
        // 1500 + 100 + 2900 = 4500. The speaker is still 2, so the pause alone separates "Back"
        // from "Hi".
        QCOMPARE(lines[2].startMs, 4500);
        QVERIFY(lines[2].afterPause);
        QVERIFY(!lines[1].afterPause);
        QVERIFY(lines[0].position < lines[1].position && lines[1].position < lines[2].position);

        QCOMPARE(textsOf(session.translation), QStringList({"Hola a todos."}));
        QCOMPARE(session.translation[0].language, "es");
        QCOMPARE(session.translation[0].endMs, 1200);
        QCOMPARE(session.translation[0].progress, (QList<TextProgress>{{4, 500}, {13, 1200}}));
    }

    // After a stop the backend still makes the pending words final; the session is kept
    // with them, and ends when the user stopped it.
    void wordsMadeFinalAfterTheStopAreKept() {
        RecordedSession s;
        // Keeps the stop from finishing the session by itself, so a batch can still arrive before
        // settle() ends it.
        s.socket->settlesOnStop = false;
        s.vm->startRecording();
        s.batch(500ms, {tok("Thanks", true), tok(" for", false)});
        s.batch(500ms, {});
        s.vm->stopRecording();
        s.batch(800ms, {tok(" for coming.", true)});
        s.socket->settle();

        const QList<SessionTranscript> kept = s.kept();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(textsOf(kept[0].transcription), QStringList({"Thanks for coming."}));
        // 500 + 500 = 1000: the 800 ms that pass after the stop are not counted.
        QCOMPARE(kept[0].info.startedAt.msecsTo(*kept[0].info.endedAt), 1000);
    }

    void panesLimitDoesNotCutTheHistory() {
        RecordedSession s;
        s.vm->startRecording();
        // Speakers alternate between 1 and 2, so each line opens its own segment instead of
        // growing the one before.
        for (int i = 0; i < 300; ++i)
            s.batch(100ms, {tok(QString("Line %1.").arg(i), true, 1 + i % 2)});
        QCOMPARE(s.vm->transcriptionSegments().size(), 120);
        s.vm->clearTranscript(); // emptying the pane is not deleting the history
        s.batch(100ms, {tok("After clearing.", true)});
        s.vm->stopRecording();

        // value(0) yields an empty transcript when nothing was kept, so the size check below fails
        // cleanly instead of indexing past the end.
        const QList<StoredSegment> lines = s.kept().value(0).transcription;
        QCOMPARE(lines.size(), 301);
        QCOMPARE(lines.first().text, "Line 0.");
        QCOMPARE(lines[299].text, "Line 299.");
        QCOMPARE(lines.last().text, "After clearing.");
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines[i].startMs > lines[i - 1].startMs);
    }

    void segmentFoldedIntoItsPredecessorGivesUpItsRow() {
        RecordedSession s;
        s.vm->startRecording();
        s.batch(100ms, {tok("First", true)});
        // Speaker 2 only guessed, then speaker 1 went on: once the guess is withdrawn the
        // two rows of speaker 1 become one.
        s.batch(100ms, {tok(" maybe", false, 2), tok("second", true)});
        s.batch(100ms, {tok(" third.", true)});
        QCOMPARE(s.vm->transcriptionSegments().size(), 1);
        s.vm->stopRecording();

        QCOMPARE(textsOf(s.kept().value(0).transcription), QStringList{"First second third."});
    }

    void eachSessionKeepsOnlyItsOwnWords() {
        RecordedSession s;
        s.vm->startRecording();
        s.batch(100ms, {tok("Morning", true)});
        s.vm->stopRecording();
        s.vm->startRecording();
        s.batch(100ms, {tok(" talk", true)}); // the same speaker, but a new session
        s.vm->stopRecording();

        const QList<SessionTranscript> kept = s.kept();
        QCOMPARE(kept.size(), 2);
        // The leading space of " talk" survives below because no earlier text of that session
        // precedes it; joined to the first session it would have read "Morning talk".
        QCOMPARE(textsOf(kept[0].transcription), QStringList{"Morning"});
        QCOMPARE(textsOf(kept[1].transcription), QStringList{" talk"});
    }

    void sessionWithoutWordsIsNotListed() {
        RecordedSession s;
        s.vm->startRecording();
        // The one token is not final, so the stop leaves no text to store.
        s.batch(100ms, {tok("unsure", false)});
        s.vm->stopRecording();
        QCOMPARE(s.kept().size(), 0);
    }

    void nothingIsKeptWhileHistoryIsOff() {
        RecordedSession s;
        s.vm->startRecording();
        s.batch(100ms, {tok("Kept.", true)});
        s.vm->settings()->setKeepHistory(false); // ends keeping at once
        s.batch(100ms, {tok(" Not kept.", true)});
        s.vm->stopRecording();
        s.vm->startRecording();
        s.batch(100ms, {tok("Nor this.", true)});
        s.vm->stopRecording();

        const QList<SessionTranscript> kept = s.kept();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(textsOf(kept[0].transcription), QStringList{"Kept."});
    }

    void damagedHistoryIsReportedOnTheBanner() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.sqlite");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A SQLite file begins with a fixed header, which a run of x bytes lacks, so opening it as
        // a database fails. The file is closed first so that the bytes are on disk when the
        // history opens it.
        file.write(QByteArray(8192, 'x'));
        file.close();
        auto history = openHistory(path);
        MemoryPreferenceStore store;
        ManualClock clock;
        // The services hold pointers to locals of this test. Locals are destroyed in reverse
        // order, so the view model must be declared last to go before the history, store, clock
        // and desktop.
        SessionServices services(store, clock);
        services.history = history.get();
        SystemDesktopServices desktop;
        services.desktop = &desktop;
        TranscriptionViewModel vm(std::move(services));
        // Must come first: the checks below dereference the notification.
        QVERIFY(vm.notification());
        QCOMPARE(vm.notification()->kind, NotificationKind::Warning);
        QVERIFY(vm.notification()->message.contains("damaged"));
        QVERIFY(vm.notification()->persistent);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSessionHistory)
#include "tst_session_history.moc"
