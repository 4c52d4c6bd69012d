/*
 * Feeds token batches to SegmentAssembler under a hand-moved clock and checks the rows it builds
 * for transcription and translation. Final text stays in a row, while non-final text lasts only
 * until the next batch restates or withdraws it. Speaker changes, pauses and new sessions decide
 * whether a token continues the last row or opens another, and rows that become neighbours may
 * fold into one. Table-driven tests describe a recording as a list of steps and compare the rows
 * as short strings. The clock is shared and never set back, so tests rely on how far it moves and
 * not on its absolute time.
 */
#include "manual_clock.h"
#include "presentation/segment_assembler.h"
#include "token_builders.h"

#include <QSet>
#include <QTest>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// One step of a recording's life as the assembler sees it: a Start, or a batch.
struct Step {
    // When true, recordingsStayApart opens a new session and skips the batch.
    // restatedWordsStayWhereTheyWereShown does not read this field and ingests every step.
    bool start = false;
    TokenBatch batch;
    // Only restatedWordsStayWhereTheyWereShown moves the clock by this amount; in
    // recordingsStayApart all steps happen at the same instant.
    int afterMs = 0; // how long after the previous step the batch arrives
};
using Steps = QList<Step>;

// Reused by the recordings table as a marker; its batch stays empty because the driver never
// ingests it.
const Step start{true, {}, 0};
Step batch(TokenBatch tokens, int afterMs = 0) {
    return {false, std::move(tokens), afterMs};
}

// The bar appears only when there is non-final text, so "^| so" and "^ so" tell apart the same
// words before and after they turn final. A row without the bar therefore also proves that nothing
// is pending in it.
QString shown(const TranscriptSegment &s) {
    return (s.hadLongPauseBefore ? "^" : "") + s.finalText +
           (s.tempText.isEmpty() ? "" : "|" + s.tempText);
}

} // namespace

// Declares Steps as a meta type, the form in which test data columns store their values. Qt wants
// this macro at global scope, hence its place after the namespace closes.
Q_DECLARE_METATYPE(Steps)

class TestSegmentAssembler : public QObject {
    Q_OBJECT

    ManualClock clock;

    // Reduces a list to its final texts, so one comparison covers the number of rows, their order
    // and their wording.
    static QStringList finals(const SegmentList &list) {
        QStringList out;
        for (const auto &s : list)
            out << s.finalText;
        return out;
    }

private slots:
    void blankTokenChangesNothingNotEvenPauseTracking() {
        SegmentAssembler a(clock);
        a.ingestTokens({tok(QStringLiteral("Hi"), true)});
        clock.advance(3s);
        a.ingestTokens({tok(QStringLiteral("  \n\t "), true)}); // would record speaker 1 if applied
        // Had the blank token refreshed the time, the gap before " again" would be 1 s and it
        // would join "Hi" in a single row. Two rows prove that the pause is counted from "Hi".
        clock.advance(1s);
        a.ingestTokens({tok(QStringLiteral(" again"), true)});
        // 4 s since the last applied token: the blank one did not refresh the timestamp.
        QCOMPARE(a.transcriptionSegments().size(), 2);
        QVERIFY(a.transcriptionSegments().last().hadLongPauseBefore);
    }

    void firstTokenOpensSegmentWithoutPause() {
        SegmentAssembler a(clock);
        // Speaker 3 and an empty language differ from what the other tests mostly use, so the row
        // must take both from the token itself.
        a.ingestTokens({tok(QStringLiteral("Hello"), false, 3, QString())});
        QCOMPARE(a.transcriptionSegments().size(), 1);
        const TranscriptSegment &s = a.transcriptionSegments().first();
        QCOMPARE(s.speaker, 3);
        QCOMPARE(s.tempText, QStringLiteral("Hello"));
        QVERIFY(s.finalText.isEmpty());
        QVERIFY(!s.hadLongPauseBefore);
        QVERIFY(s.language.isEmpty());
    }

    void pauseSplitsTranscriptionOnly_data() {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("translation");
        QTest::addColumn<int>("segments");
        QTest::newRow("3 s transcription splits") << 3000 << false << 2;
        // The break needs more than 2.5 s. If the comparison included the boundary, this row would
        // fail while its neighbours still passed.
        QTest::newRow("exactly 2.5 s continues") << 2500 << false << 1;
        QTest::newRow("2.501 s splits") << 2501 << false << 2;
        QTest::newRow("3 s translation never splits") << 3000 << true << 1;
    }
    void pauseSplitsTranscriptionOnly() {
        QFETCH(int, gapMs);
        QFETCH(bool, translation);
        QFETCH(int, segments);
        SegmentAssembler a(clock);
        // Builds the same text as a translation or a transcription token, so that both lists go
        // through identical steps.
        auto make = [&](const QString &text) {
            return translation ? tl(text, true) : tok(text, true);
        };
        a.ingestTokens({make(QStringLiteral("One."))});
        clock.advance(std::chrono::milliseconds(gapMs));
        a.ingestTokens({make(QStringLiteral("Two."))});
        const SegmentList &list = translation ? a.translationSegments() : a.transcriptionSegments();
        QCOMPARE(list.size(), segments);
        // Two rows are expected only in the transcription cases, so this branch can use tok and
        // transcriptionSegments directly.
        if (segments == 2) {
            QVERIFY(list.last().hadLongPauseBefore);
            QCOMPARE(finals(list), QStringList({"One.", "Two."}));
            // A pause break survives later merging passes.
            a.ingestTokens({tok(QStringLiteral(" more"), false)});
            QCOMPARE(a.transcriptionSegments().size(), 2);
        }
    }

    // A new speaker opens a row anyway, so even 10 s of silence, four times the pause limit,
    // leaves the pause flag unset.
    void speakerChangeAfterSilenceIsNotAPause() {
        SegmentAssembler a(clock);
        a.ingestTokens({tok(QStringLiteral("Hi."), true, 1)});
        clock.advance(10s);
        a.ingestTokens({tok(QStringLiteral("Hey."), true, 2)});
        QCOMPARE(a.transcriptionSegments().size(), 2);
        QVERIFY(!a.transcriptionSegments().last().hadLongPauseBefore);
    }

    void nonFinalTextIsRestatedEachBatch() {
        SegmentAssembler a(clock);
        a.ingestTokens(
            {tok(QStringLiteral(" good"), false), tok(QStringLiteral(" morning"), false)});
        QCOMPARE(a.transcriptionSegments().size(), 1);
        QCOMPARE(a.transcriptionSegments().first().tempText, QStringLiteral(" good morning"));

        // Only " good" turns final here. The pending text is replaced, not extended: " good
        // morning" gives way to " mourning", and the final part must not appear twice.
        a.ingestTokens(
            {tok(QStringLiteral(" good"), true), tok(QStringLiteral(" mourning"), false)});
        QCOMPARE(a.transcriptionSegments().size(), 1);
        const TranscriptSegment &s = a.transcriptionSegments().first();
        QCOMPARE(s.finalText, QStringLiteral(" good"));
        QCOMPARE(s.tempText, QStringLiteral(" mourning"));
    }

    void laterLanguageReplacesOnlyWhenPresent() {
        SegmentAssembler a(clock);
        // The empty language of the third token must not wipe the "de" set by the second. Token
        // texts inside a row are appended as they are, with no space put between them, which gives
        // "abc".
        a.ingestTokens({tok(QStringLiteral("a"), true, 1, QString()),
                        tok(QStringLiteral("b"), true, 1, QStringLiteral("de")),
                        tok(QStringLiteral("c"), true, 1, QString())});
        QCOMPARE(a.transcriptionSegments().first().language, QStringLiteral("de"));
        QCOMPARE(a.transcriptionSegments().first().finalText, QStringLiteral("abc"));
    }

    void withdrawnSpeakerIsPrunedAndNeighboursFold() {
        SegmentAssembler a(clock);
        a.ingestTokens({tok(QStringLiteral("Hello"), true, 1), tok(QStringLiteral(" uh"), false, 2),
                        tok(QStringLiteral(" so"), false, 1)});
        QCOMPARE(a.transcriptionSegments().size(), 3);
        // This batch restates nothing for speaker 2, so that row is left without text and goes.
        // The rows of speaker 1 on both sides then touch and fold: "Hello" stays final, " so" is
        // withdrawn and " there" is the new pending text.
        a.ingestTokens({tok(QStringLiteral(" there"), false, 1)});
        QCOMPARE(a.transcriptionSegments().size(), 1);
        const TranscriptSegment &s = a.transcriptionSegments().first();
        QCOMPARE(s.finalText, QStringLiteral("Hello"));
        QCOMPARE(s.tempText, QStringLiteral(" there"));
    }

    // A row holding only non-final text is withdrawn and restated by every batch; when the
    // same speaker re-opens it in the same place it stays the same segment for the views.
    void restatedNonFinalSegmentKeepsItsId() {
        SegmentAssembler a(clock);
        a.ingestTokens({tok(QStringLiteral("Hello."), true, 1),
                        tok(QStringLiteral(" So"), false, 2),
                        tok(QStringLiteral(" um"), false, 3)});
        // A copy is needed, because the ids are compared after later batches have changed the
        // assembler's own list.
        const SegmentList first = a.transcriptionSegments();
        QCOMPARE(first.size(), 3);

        a.ingestTokens(
            {tok(QStringLiteral(" So we"), false, 2), tok(QStringLiteral(" um,"), false, 3)});
        SegmentList now = a.transcriptionSegments();
        QCOMPARE(now.size(), 3);
        QCOMPARE(now[1].id, first[1].id);
        QCOMPARE(now[2].id, first[2].id);
        QCOMPARE(now[1].tempText, QStringLiteral(" So we"));

        // Turning final keeps the id too.
        a.ingestTokens({tok(QStringLiteral(" So we start."), true, 2)});
        now = a.transcriptionSegments();
        // Speaker 3 was not restated in this batch, so that row is gone and two remain.
        QCOMPARE(now.size(), 2);
        QCOMPARE(now[1].id, first[1].id);
        QCOMPARE(now[1].finalText, QStringLiteral(" So we start."));

        // Another speaker in that place is a new segment, and so is everything after it.
        a.ingestTokens(
            {tok(QStringLiteral(" Yes"), false, 4), tok(QStringLiteral(" and"), false, 2)});
        // The rows now belong to speakers 1, 2, 4 and 2, so index 2 is speaker 4. The next batch
        // puts speaker 5 in that place and speaker 4 one place later. Neither may take over this
        // id: a row keeps its identity only if both speaker and place match.
        const QUuid fourth = a.transcriptionSegments()[2].id;
        a.ingestTokens(
            {tok(QStringLiteral(" Right"), false, 5), tok(QStringLiteral(" and"), false, 4)});
        now = a.transcriptionSegments();
        QCOMPARE(now.size(), 4);
        QVERIFY(now[2].id != fourth);
        QVERIFY(now[3].id != fourth);
        QCOMPARE(now[1].id, first[1].id);
    }

    void foldingSeparators_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("expectedFinal");
        QTest::addColumn<QString>("expectedTemp");
        // Folding puts a space between two final texts unless the second begins with punctuation
        // such as "?" or already brings its own space.
        QTest::newRow("question mark joins") << "?"
                                             << "Hello?"
                                             << "";
        QTest::newRow("leading space kept") << " world"
                                            << "Hello world"
                                            << "";
        QTest::newRow("letter gets a space") << "world"
                                             << "Hello world"
                                             << "";
        // The separator is added even when the second row has no final text: "Hello" plus a space
        // plus nothing gives "Hello ". The pending text moves over unchanged with its own leading
        // space.
        QTest::newRow("empty final leaves a trailing space") << ""
                                                             << "Hello "
                                                             << " pending";
    }
    void foldingSeparators() {
        QFETCH(QString, next);
        QFETCH(QString, expectedFinal);
        QFETCH(QString, expectedTemp);
        SegmentList list(3);
        // Two rows of speaker 1 enclose an empty row of speaker 2. The outer two can fold only
        // once the empty one no longer stands between them, so this covers pruning and folding in
        // one call.
        list[0] = {QUuid::createUuid(), 1, "en", "Hello", {}, clock.now(), false};
        list[1] = {QUuid::createUuid(), 2, "en", {}, {}, clock.now(), false}; // withdrawn
        list[2] = {QUuid::createUuid(), 1,    "en", next, next.isEmpty() ? " pending" : "",
                   clock.now() + 1s,    false};
        const QUuid firstId = list[0].id;
        SegmentAssembler::mergeAdjacentSegments(list);
        QCOMPARE(list.size(), 1);
        // The first row survives and absorbs the other: it keeps its id, so views still see the
        // same row, but takes over the later update time, one second ahead.
        QCOMPARE(list[0].id, firstId);
        QCOMPARE(list[0].finalText, expectedFinal);
        QCOMPARE(list[0].tempText, expectedTemp);
        QCOMPARE(list[0].lastUpdate, clock.now() + 1s);
    }

    void segmentLimitDropsOldest() {
        SegmentAssembler a(clock);
        // Speakers alternate between 1 and 2, otherwise all tokens would join one row and the
        // limit would never be reached. The last token of the loop, 119, belongs to speaker 2, so
        // the extra one below uses speaker 1 to open yet another row.
        for (int i = 0; i < 120; ++i)
            a.ingestTokens({tok(QString::number(i), true, 1 + i % 2),
                            tl(QString::number(i), true, 1 + i % 2)});
        QCOMPARE(a.transcriptionSegments().size(), 120);
        QCOMPARE(a.transcriptionSegments().first().finalText, QStringLiteral("0"));
        // The 121st row pushes out "0" and leaves "1" to "120". Each list has its own limit of
        // 120, as both receive a token in this call.
        a.ingestTokens({tok(QStringLiteral("120"), true, 1), tl(QStringLiteral("120"), true, 1)});
        QCOMPARE(a.transcriptionSegments().size(), 120);
        QCOMPARE(a.translationSegments().size(), 120);
        QCOMPARE(a.transcriptionSegments().first().finalText, QStringLiteral("1"));
        QCOMPARE(a.transcriptionSegments().last().finalText, QStringLiteral("120"));
    }

    void clearTranscriptKeepsPauseTracking() {
        SegmentAssembler a(clock);
        a.ingestTokens({tok(QStringLiteral("a"), true)});
        a.clearTranscript();
        QVERIFY(a.transcriptionSegments().isEmpty());
        clock.advance(3s);
        a.ingestTokens({tok(QStringLiteral("b"), true)});
        a.ingestTokens({tok(QStringLiteral("c"), true)});
        // The list was empty, so no pause flag on the first; the second continues it.
        QCOMPARE(a.transcriptionSegments().size(), 1);
        QVERIFY(!a.transcriptionSegments().first().hadLongPauseBefore);
    }

    void aNewSessionNeverGluesOntoTheLast() {
        SegmentAssembler a(clock);
        a.ingestTokens(
            {tok(QStringLiteral("The agenda."), true), tl(QStringLiteral("La agenda."), true)});
        // The clock stands still throughout this test, so the breaks checked below come from the
        // session change alone and not from a measured gap.
        a.beginSession();
        // Its first words arrive as non-final text, restated, then final.
        a.ingestTokens({tok(QStringLiteral("Hello"), false), tl(QStringLiteral("Hola"), false)});
        a.ingestTokens({tok(QStringLiteral("Hello everyone"), false)});
        a.ingestTokens({tok(QStringLiteral("Hello everyone."), true),
                        tl(QStringLiteral("Hola a todos."), true)});
        // The session break applies once: later words of the same speaker join the row already
        // opened in this session, giving "Hello everyone. Welcome."
        a.ingestTokens({tok(QStringLiteral(" Welcome."), true)});
        QCOMPARE(finals(a.transcriptionSegments()),
                 QStringList({"The agenda.", "Hello everyone. Welcome."}));
        QCOMPARE(finals(a.translationSegments()), QStringList({"La agenda.", "Hola a todos."}));
        // Set apart like a resumed speaker, and no pause is measured across the two sessions.
        QVERIFY(a.transcriptionSegments().last().hadLongPauseBefore);
        QVERIFY(a.translationSegments().last().hadLongPauseBefore);

        // A cleared transcript starts the next session with nothing to keep apart from.
        a.clearTranscript();
        a.beginSession();
        a.ingestTokens({tok(QStringLiteral("Again"), true)});
        QVERIFY(!a.transcriptionSegments().first().hadLongPauseBefore);
    }

    // Rows read as final text, "|" and non-final text; "^" marks a pause break before a row.
    void recordingsStayApart_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("rows");
        // The recording ends with a final row of speaker 1 and a pending row of speaker 2. Once "
        // so" is withdrawn, speaker 1 is last again, so when the next recording also starts with
        // speaker 1 only the session boundary keeps the rows apart, shown by "^".
        const Step endedOnPending = batch(
            {tok(QStringLiteral("The agenda."), true, 1), tok(QStringLiteral(" so"), false, 2)});
        QTest::newRow("the last row held only pending text")
            << Steps{start, endedOnPending, start, batch({tok(QStringLiteral(" Hello"), true, 1)})}
            << QStringList{"The agenda.", "^ Hello"};
        // At first " um" stands between the two rows of speaker 1. The empty batch withdraws it
        // and makes them neighbours, which must not fold because they belong to different
        // sessions.
        QTest::newRow("a withdrawn speaker between the recordings")
            << Steps{start, endedOnPending, start,
                     batch({tok(QStringLiteral(" um"), false, 2),
                            tok(QStringLiteral(" Hello"), true, 1)}),
                     batch({})}
            << QStringList{"The agenda.", "^ Hello"};
        // Here the remaining row belongs to speaker 1 and the new recording opens with speaker 2.
        // The speaker change already separates them, so no "^" is expected. What matters is that
        // the new row does not inherit the id of the pending " y" row, as a restated row within
        // one session would.
        const Step xThenPendingY =
            batch({tok(QStringLiteral(" x"), true, 1), tok(QStringLiteral(" y"), false, 2)});
        QTest::newRow("the pending speaker speaks first, one batch")
            << Steps{start, xThenPendingY, start,
                     batch({tok(QStringLiteral(" Hello"), true, 2),
                            tok(QStringLiteral(" world"), true, 2)})}
            << QStringList{" x", " Hello world"};
        // Same outcome with the words spread over two batches: the second one continues the row
        // opened by the first in this session.
        QTest::newRow("the pending speaker speaks first, two batches")
            << Steps{start, xThenPendingY, start, batch({tok(QStringLiteral(" Hello"), true, 2)}),
                     batch({tok(QStringLiteral(" world"), true, 2)})}
            << QStringList{" x", " Hello world"};
    }
    void recordingsStayApart() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, rows);
        SegmentAssembler a(clock);
        QSet<QUuid> earlierRows; // what stood when the last recording started
        for (const Step &step : steps) {
            if (!step.start) {
                a.ingestTokens(step.batch);
                continue;
            }
            a.beginSession();
            // Rebuilt at each start and read after beginSession, so the set ends up with the rows
            // that stood once the last session was open. After the first start it is empty.
            earlierRows.clear();
            for (const TranscriptSegment &s : a.transcriptionSegments())
                earlierRows.insert(s.id);
        }
        QStringList texts;
        for (const TranscriptSegment &s : a.transcriptionSegments()) {
            // The check below works both ways: a row of the current session with an earlier id
            // fails, and so does an earlier row that was relabelled with the current session.
            texts << shown(s);
            // A row of the last recording is a new row, never an earlier one taken over.
            QVERIFY(earlierRows.contains(s.id) == (s.session != a.session()));
        }
        QCOMPARE(texts, rows);
    }

    // The recogniser may hold words back as non-final text for a while; when restated they
    // stay where they were first shown, and the row shown after a pause keeps its break.
    // One entry per step: the rows after it, joined by " / ".
    void restatedWordsStayWhereTheyWereShown_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("states");
        const Step hello = batch({tok(QStringLiteral("Hello."), true)});
        // " so" appears 2 s after "Hello." and joins its row. Its restatement comes 3 s later,
        // over the limit, but the words were already on screen there, so moving them to a new row
        // would make the text jump.
        QTest::newRow("held past the pause threshold")
            << Steps{hello, batch({tok(QStringLiteral(" so"), false)}, 2000),
                     batch({tok(QStringLiteral(" so we"), false)}, 3000),
                     batch({tok(QStringLiteral(" so we start."), true)}, 300)}
            << QStringList{"Hello.", "Hello.| so", "Hello.| so we", "Hello. so we start."};
        // The 3 s gap puts " so" in a row of its own. The restatements follow after 200 and 300
        // ms, and these short gaps must neither remove the break nor pull the words back into the
        // first row.
        QTest::newRow("shown after a pause")
            << Steps{hello, batch({tok(QStringLiteral(" so"), false)}, 3000),
                     batch({tok(QStringLiteral(" so we"), false)}, 200),
                     batch({tok(QStringLiteral(" so we start."), true)}, 300)}
            << QStringList{"Hello.", "Hello. / ^| so", "Hello. / ^| so we",
                           "Hello. / ^ so we start."};
        // " Right." comes 500 ms after " um" was shown but 3.5 s after "Hello.". It joins
        // "Hello.", so the pause is not measured from the last final text, and the withdrawn row
        // leaves no break behind.
        QTest::newRow("shown after a pause, then withdrawn")
            << Steps{hello, batch({tok(QStringLiteral(" um"), false)}, 3000), batch({}, 200),
                     batch({tok(QStringLiteral(" Right."), true)}, 300)}
            << QStringList{"Hello.", "Hello. / ^| um", "Hello.", "Hello. Right."};
    }
    void restatedWordsStayWhereTheyWereShown() {
        QFETCH(Steps, steps);
        QFETCH(QStringList, states);
        SegmentAssembler a(clock);
        QStringList seen;
        QSet<QUuid> secondRows;
        for (const Step &step : steps) {
            // The clock moves before the batch goes in, so the delay of a step is the gap in front
            // of it.
            clock.advance(std::chrono::milliseconds(step.afterMs));
            a.ingestTokens(step.batch);
            QStringList rows;
            for (const TranscriptSegment &s : a.transcriptionSegments())
                rows << shown(s);
            seen << rows.join(QStringLiteral(" / "));
            // No case shows more than two rows, so index 1 is the only place where a row could be
            // replaced unnoticed. The set grows beyond one id if a restated row is created anew
            // instead of being kept.
            if (a.transcriptionSegments().size() > 1)
                secondRows.insert(a.transcriptionSegments()[1].id);
        }
        QCOMPARE(seen, states);
        QVERIFY(secondRows.size() <= 1); // a row that stays on screen is one row throughout
    }
};

QTEST_GUILESS_MAIN(TestSegmentAssembler)
#include "tst_segment_assembler.moc"
