/*
 * Renders a small made-up transcript in every export format and reads the output back with simple
 * parsers, so the checks rest on what a reader of the file would see. The subtitle tests turn the
 * file into cues and compare them with the segments sorted by start time, or ask SubtitleCues
 * directly for exact timings. The JSON test rebuilds the session and its segments and compares
 * them with the originals, while the text formats are checked line by line. Hostile languages and
 * extreme times are fed in to show that the file keeps its structure. The helpers share no state,
 * and each test builds its own data.
 */
#include "history/subtitle_cues.h"
#include "history/transcript_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <limits>

using namespace lexavo;
using Format = TranscriptExport::Format;
using Content = TranscriptExport::Content;

namespace {

// The language follows from the pane, "es" for translation and "en" otherwise. Position and
// progress keep their defaults, which lets segments rebuilt from JSON compare equal to the
// originals.
StoredSegment segment(HistoryPane pane, qint64 speaker, const QString &text, qint64 start,
                      qint64 end, bool afterPause = false) {
    StoredSegment s;
    s.pane = pane;
    s.speaker = speaker;
    s.language = pane == HistoryPane::Translation ? "es" : "en";
    s.text = text;
    s.startMs = start;
    s.endMs = end;
    s.afterPause = afterPause;
    return s;
}

// Speech with the characters subtitle and markup formats care about.
SessionTranscript sample() {
    SessionTranscript t;
    // A fixed UTC instant keeps the result independent of the machine's clock. The length of 3725
    // s is 1 h 2 min 5 s, which the plain text test expects as 01:02:05.
    t.info.startedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    t.info.endedAt = t.info.startedAt.addSecs(3725);
    t.info.transcriptionLanguages = {"en"};
    t.info.translationLanguage = "es";
    t.info.audioSource = "both";
    t.info.engine = "stt-rt-v4";
    t.info.title = "Weekly *sync*";
    const auto T = HistoryPane::Transcription;
    const auto L = HistoryPane::Translation;
    // The second text holds an arrow and a line break, both of which have a meaning in subtitle
    // files. The third starts at 3,723,456 ms, or 01:02:03.456, so the hours field is exercised
    // too.
    t.transcription = {
        segment(T, 1, "Welcome <b>all</b> & good morning.", 1200, 4800),
        segment(T, 2, "Two --> three\nlines", 5000, 5000), // a single batch: no length
        segment(T, 1, "# not a heading, *not* bold", 3'723'456, 3'724'000, true),
    };
    t.translation = {
        segment(L, 1, "Bienvenidos <b>todos</b> y buenos días.", 1500, 5200),
        segment(L, 2, "Dos --> tres líneas", 5000, 6100),
    };
    return t;
}

// Gives the order the cues must have. The sort is stable and the transcription is added first, so
// at equal times it precedes the translation, as with the two segments that start at 5000.
QList<StoredSegment> expectedOrder(const SessionTranscript &t, Content content) {
    QList<StoredSegment> all;
    if (content != Content::Translation)
        all += t.transcription;
    if (content != Content::Transcription)
        all += t.translation;
    std::stable_sort(all.begin(), all.end(), [](const StoredSegment &a, const StoredSegment &b) {
        return a.startMs < b.startMs;
    });
    return all;
}

// Turns "00:00:01,200" or "00:00:01.200" into 1200. Text of another shape gives -1, including
// hours of more than two digits, so a check for start >= 0 also proves that the time was well
// formed.
qint64 parseTime(const QString &text) {
    static const QRegularExpression pattern(R"(^(\d\d):(\d\d):(\d\d)[.,](\d\d\d)$)");
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return -1;
    return ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 +
            m.captured(3).toLongLong()) *
               1000 +
           m.captured(4).toLongLong();
}

// Times are in milliseconds, or -1 where parseTime could not read them; a cue of several lines
// keeps its line breaks in the text.
struct Cue {
    qint64 start;
    qint64 end;
    QString text;
};

// Reads SubRip or WebVTT cues the way a player would: blocks between blank lines.
QList<Cue> parseCues(const QString &file, bool vtt) {
    QList<Cue> cues;
    // Splitting at blank lines means that a blank line leaking out of the speech would start a
    // bogus block and upset the cue count or the parsing.
    QStringList blocks = file.split("\n\n", Qt::SkipEmptyParts);
    if (vtt && !blocks.isEmpty() && blocks.first() == "WEBVTT")
        blocks.removeFirst();
    for (const QString &block : blocks) {
        QStringList lines = block.split('\n');
        if (!vtt)
            lines.removeFirst(); // the cue number
        // A block whose timing line does not split into exactly two parts empties the whole
        // result, so the caller's size check fails rather than a damaged cue slipping through.
        const QStringList times = lines.takeFirst().split(" --> ");
        if (times.size() != 2)
            return {};
        cues.append({parseTime(times[0]), parseTime(times[1]), lines.join('\n')});
    }
    return cues;
}

// Tags go first, while escaped brackets are still entities and cannot be mistaken for them. The
// ampersand is decoded last: "&amp;lt;" must become "&lt;" and not "<".
QString unescapeVtt(QString text) {
    text.remove(QRegularExpression("<[^>]*>"));
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

} // namespace

class TestTranscriptExport : public QObject {
    Q_OBJECT
private slots:
    void subtitleCuesFollowTheSegments_data() {
        QTest::addColumn<bool>("vtt");
        QTest::addColumn<Content>("content");
        // Two formats times three contents make six rows, each named after its combination.
        for (bool vtt : {false, true}) {
            const char *format = vtt ? "vtt" : "srt";
            QTest::addRow("%s transcription", format) << vtt << Content::Transcription;
            QTest::addRow("%s translation", format) << vtt << Content::Translation;
            QTest::addRow("%s both", format) << vtt << Content::Both;
        }
    }
    void subtitleCuesFollowTheSegments() {
        QFETCH(bool, vtt);
        QFETCH(Content, content);
        const SessionTranscript t = sample();
        const QString file = QString::fromUtf8(
            TranscriptExport::render(t, vtt ? Format::WebVtt : Format::SubRip, content));
        if (vtt)
            QVERIFY(file.startsWith("WEBVTT\n\n"));

        const QList<Cue> cues = parseCues(file, vtt);
        const QList<StoredSegment> segments = expectedOrder(t, content);
        // Must hold before the loop, which uses one index for both lists.
        QCOMPARE(cues.size(), segments.size());
        for (int i = 0; i < cues.size(); ++i) {
            const StoredSegment &s = segments[i];
            // Each of these segments is one short sentence: one cue, shown until its words
            // ended and for at least a moment.
            QCOMPARE(cues[i].start, s.startMs);
            // The second transcription segment starts and ends at 5000, so the check against its
            // end alone would accept an empty cue; the next check demands a visible length.
            QVERIFY(cues[i].end >= s.endMs);
            QVERIFY(cues[i].end > cues[i].start);
            if (i > 0)
                QVERIFY(cues[i].start >= cues[i - 1].start);
            // A line break in the speech must not end the cue early.
            QVERIFY(!cues[i].text.contains('\n'));
            // The expected words have their line break folded to a space: "Two --> three\nlines"
            // becomes "Two --> three lines".
            const QString words = s.text.simplified();
            if (vtt) {
                QVERIFY2(cues[i].text.startsWith(QString("<v S%1>").arg(s.speaker)),
                         qPrintable(cues[i].text));
                QVERIFY(!cues[i].text.contains("<b>")); // speech never becomes a tag
                // Equality after unescaping shows that the escaping lost nothing and that the
                // arrow in the speech came through as text.
                QCOMPARE(unescapeVtt(cues[i].text), words);
                if (content == Content::Both)
                    QVERIFY(cues[i].text.contains(QString("<lang %1>").arg(s.language)));
            } else {
                // SubRip text is compared without unescaping, so the words must stand there as
                // spoken, after the speaker's label.
                QVERIFY(cues[i].text.endsWith(": " + words));
                QVERIFY(cues[i].text.startsWith(QString("S%1").arg(s.speaker)));
            }
        }
    }

    // Cues follow the speech: one per sentence, timed by when its words arrived; words that
    // came at once are shown long enough to read, until the next cue of their pane.
    void cuesFollowTheSpeech_data() {
        QTest::addColumn<QList<StoredSegment>>("segments");
        // Each expected cue is written as "start-end text", with a line break where the cue has
        // two lines.
        QTest::addColumn<QStringList>("cues");
        const auto T = HistoryPane::Transcription;
        // Attaches arrival times to a segment. Each pair holds the number of characters present so
        // far and the time in milliseconds at which they were there.
        const auto timed = [](StoredSegment s, QList<TextProgress> progress) {
            s.progress = std::move(progress);
            return s;
        };
        // The first sentence is 22 characters long and the pair {22, 2500} says when it was
        // complete, so it ends at 2500 and the second one starts there.
        QTest::newRow("sentences at their arrival")
            << QList{timed(
                   segment(T, 1, "Good morning everyone. Today we look at tides.", 1000, 5000),
                   {{12, 1800}, {22, 2500}, {46, 5000}})}
            << QStringList{"1000-2500 Good morning everyone.", "2500-5000 Today we look at tides."};
        // "Yes." has no length of its own and is cut at 1600 by the next cue. The last text has 37
        // characters and no follower, and its 2220 ms come to 60 ms a character.
        QTest::newRow("a single batch is read until the next cue")
            << QList{segment(T, 1, "Yes.", 1000, 1000), segment(T, 2, "Then we go on.", 1600, 2600),
                     segment(T, 1, "Fine, thank you all for coming today.", 9000, 9000)}
            << QStringList{"1000-1600 Yes.", "1600-2600 Then we go on.",
                           "9000-11220 Fine, thank you all for coming today."};
        // The translation's list knows no pauses: one segment for minutes of speech.
        QTest::newRow("a translation over minutes")
            << QList{timed(segment(HistoryPane::Translation, 1,
                                   "Hola a todos. Hoy hablamos de mareas. Gracias.", 13000, 601000),
                           {{13, 15000}, {37, 300000}, {46, 601000}})}
            << QStringList{"13000-15000 Hola a todos.", "293000-300000 Hoy hablamos de mareas.",
                           "594000-601000 Gracias."};
        // Ten characters over 4000 ms make 400 ms each, so "One." with its 4 characters ends at
        // 1600.
        QTest::newRow("kept without arrival times: spread by length")
            << QList{segment(T, 1, "One. Four.", 0, 4000)}
            << QStringList{"0-1600 One.", "1600-4000 Four."};
        // The sentence has 128 characters and the first cue ends after character 81, with "every":
        // 9000 * 81 / 128 gives 5695 in whole milliseconds.
        QTest::newRow("a long sentence: two lines a cue")
            << QList{segment(T, 1,
                             "so what we are going to do this afternoon is walk along the shore "
                             "and count every crab we find under the rocks near the old pier",
                             0, 9000)}
            << QStringList{"0-5695 so what we are going to do this afternoon\nis walk along the "
                           "shore and count every",
                           "5695-9000 crab we find under the\nrocks near the old pier"};
    }
    void cuesFollowTheSpeech() {
        QFETCH(QList<StoredSegment>, segments);
        QFETCH(QStringList, cues);
        QStringList made;
        // In the translation row a sentence does not stay up for the whole gap before it. The
        // second one was complete at 300000 and starts at 293000, 7000 ms earlier, although the
        // first ended at 15000.
        for (const SubtitleCues::Cue &cue : SubtitleCues::of(segments)) {
            made.append(
                QString("%1-%2 %3").arg(cue.startMs).arg(cue.endMs).arg(cue.lines.join('\n')));
            for (const QString &line : cue.lines)
                QVERIFY2(line.size() <= SubtitleCues::lineLength, qPrintable(line));
        }
        // Comparing the whole list also catches a missing, extra or misplaced cue.
        QCOMPARE(made, cues);
    }

    // A language code comes from the server: whatever it holds, each format keeps its shape.
    void languageCannotBreakAFile_data() {
        // "shown" is the language tag the file may carry, and an empty one means that the code is
        // dropped altogether. The first row carries a complete SubRip cue, which would add a sixth
        // cue to the file if it were written as it stands.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line breaks") << "es\n\n2\n00:00:00,000 --> 09:00:00,000\nX"
                                     << "";
        QTest::newRow("a cue arrow") << "en--"
                                     << "en";
        QTest::newRow("markup") << "es><b"
                                << "";
        // Letters alone do not make a tag acceptable: forty of them are refused for their length.
        QTest::newRow("too long") << QString(40, 'a') << "";
        QTest::newRow("a region") << "pt-BR"
                                  << "pt-BR";
    }
    void languageCannotBreakAFile() {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        SessionTranscript t = sample();
        // The translation keeps its "es", so the files hold bad and good languages side by side.
        for (StoredSegment &s : t.transcription)
            s.language = language;
        for (bool vtt : {false, true}) {
            const QString file = QString::fromUtf8(
                TranscriptExport::render(t, vtt ? Format::WebVtt : Format::SubRip, Content::Both));
            const QList<Cue> cues = parseCues(file, vtt);
            // Three transcription and two translation segments must give five cues whatever the
            // language says.
            QCOMPARE(cues.size(), t.transcription.size() + t.translation.size());
            // WebVTT allows no "-->" in a cue's text (SubRip keeps the speaker's own words).
            for (const Cue &cue : cues) {
                QVERIFY(cue.start >= 0 && cue.end > cue.start);
                QVERIFY2(!vtt || !cue.text.contains("-->"), qPrintable(cue.text));
            }
            const QString label =
                vtt ? QString("<lang %1>").arg(shown) : QString("(%1)").arg(shown);
            // For a dropped language the label becomes "<lang >" or "()", so this also proves that
            // no empty label is left behind.
            QCOMPARE(file.contains(label), !shown.isEmpty());
        }
        // The text formats name the language beside the speaker only when it is a clean tag.
        for (Format format : {Format::PlainText, Format::Markdown}) {
            const QString file =
                QString::fromUtf8(TranscriptExport::render(t, format, Content::Both));
            // The raw code may appear only if it needed no change. "pt-BR" is found as it is,
            // whereas "en--" must be absent even though its shortened form "en" is allowed.
            QCOMPARE(file.contains(language), language == shown);
        }
    }

    // Stored times may hold anything: cues stay in order and within what a file can say.
    void extremeTimesMakeOrderlyCues() {
        SessionTranscript t = sample();
        // So close to the largest value that adding a reading time to the start would overflow.
        t.transcription[0].startMs = std::numeric_limits<qint64>::max() - 10;
        t.transcription[0].endMs = std::numeric_limits<qint64>::max();
        t.transcription[1].startMs = std::numeric_limits<qint64>::min();
        // Progress is out of range as well: a time at the maximum, then a negative length with a
        // negative time, which also breaks the rising order.
        t.transcription[1].progress = {{3, std::numeric_limits<qint64>::max()}, {-4, -5}};
        for (bool vtt : {false, true}) {
            const QList<Cue> cues =
                parseCues(QString::fromUtf8(TranscriptExport::render(
                              t, vtt ? Format::WebVtt : Format::SubRip, Content::Transcription)),
                          vtt);
            // Odd times must not cost a segment its cue.
            QCOMPARE(cues.size(), t.transcription.size());
            for (const Cue &cue : cues) {
                QVERIFY(cue.start >= 0);
                QVERIFY(cue.end > cue.start);
                // A start may reach at most latestMs and a cue may last at most maximumMs, so
                // their sum bounds the end. The time must also fit two-digit hours, or parseTime
                // would return -1.
                QVERIFY(cue.end <= SubtitleCues::latestMs + SubtitleCues::maximumMs);
            }
        }
    }

    void jsonRoundTrips_data() {
        QTest::addColumn<Content>("content");
        QTest::newRow("transcription") << Content::Transcription;
        QTest::newRow("both") << Content::Both;
    }
    void jsonRoundTrips() {
        QFETCH(Content, content);
        const SessionTranscript t = sample();
        QJsonParseError error{};
        // A parse failure yields an empty object, so the error is checked first to report the
        // cause rather than a string of mismatches.
        const QJsonObject root =
            QJsonDocument::fromJson(TranscriptExport::render(t, Format::Json, content), &error)
                .object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        const QJsonObject about = root["session"].toObject();
        // Rebuilding the whole struct and comparing it once covers the title, languages, source,
        // engine and both times together. The times are read with milliseconds, as they were set.
        SessionInfo info;
        info.startedAt = QDateTime::fromString(about["started_at"].toString(), Qt::ISODateWithMs);
        info.endedAt = QDateTime::fromString(about["ended_at"].toString(), Qt::ISODateWithMs);
        for (const QJsonValue &language : about["transcription_languages"].toArray())
            info.transcriptionLanguages.append(language.toString());
        info.translationLanguage = about["translation_language"].toString();
        info.audioSource = about["audio_source"].toString();
        info.engine = about["engine"].toString();
        info.title = about["title"].toString();
        QCOMPARE(info, t.info);

        // A missing key reads as an empty array and thus as an empty list. Speaker and times are
        // read as 64-bit integers, matching the fields they came from.
        const auto readPane = [&root](const char *key, HistoryPane pane) {
            QList<StoredSegment> segments;
            for (const QJsonValue &v : root[key].toArray()) {
                const QJsonObject o = v.toObject();
                segments.append(segment(pane, o["speaker"].toInteger(), o["text"].toString(),
                                        o["start_ms"].toInteger(), o["end_ms"].toInteger(),
                                        o["after_pause"].toBool()));
                // Replaces the language that segment() derived from the pane; without this the
                // comparison would pass even if the file held a wrong language.
                segments.last().language = o["language"].toString();
            }
            return segments;
        };
        QCOMPARE(readPane("transcription", HistoryPane::Transcription), t.transcription);
        // An export of the transcription alone must leave the key out, not write an empty array.
        QCOMPARE(root.contains("translation"), content == Content::Both);
        if (content == Content::Both)
            QCOMPARE(readPane("translation", HistoryPane::Translation), t.translation);
    }

    void textFormatsReadInOrder() {
        const SessionTranscript t = sample();
        const QStringList plain =
            QString::fromUtf8(TranscriptExport::render(t, Format::PlainText, Content::Both))
                .split('\n');
        QCOMPARE(plain[0], "Weekly *sync*");
        // 3725 s is 3600 + 2 * 60 + 5, shown as 01:02:05.
        QVERIFY(plain[1].contains(" · 01:02:05 · "));
        QVERIFY(plain[1].endsWith("EN → ES"));
        // Times are cut to whole seconds, not rounded: 1200 and 1500 ms both show as 00:00:01. The
        // transcription comes first because it started earlier.
        QCOMPARE(plain[3], "[00:00:01] S1 (en): Welcome <b>all</b> & good morning.");
        QCOMPARE(plain[4], "[00:00:01] S1 (es): Bienvenidos <b>todos</b> y buenos días.");

        const QString markdown = QString::fromUtf8(
            TranscriptExport::render(t, Format::Markdown, Content::Transcription));
        // The title holds asterisks of its own, which Markdown would turn into emphasis unless
        // escaped; plain text above keeps them unchanged.
        QVERIFY(markdown.startsWith("# Weekly \\*sync\\*\n"));
        // What was said is never read as markup.
        QVERIFY(markdown.contains("Welcome \\<b\\>all\\</b\\> & good morning."));
        // A # at the start of a line would make the speech a heading.
        QVERIFY(markdown.contains("\\# not a heading, \\*not\\* bold"));
        // 3,723,456 ms is 3723 whole seconds, or 01:02:03.
        QVERIFY(markdown.contains("**S1** · 01:02:03"));
    }

    void fileNamesNameTheirFormat_data() {
        QTest::addColumn<QString>("name");
        // The format travels as an int so that -1 can stand for a name that yields no format.
        QTest::addColumn<int>("format");
        QTest::newRow("srt") << "talk.srt" << int(Format::SubRip);
        QTest::newRow("upper case") << "talk.VTT" << int(Format::WebVtt);
        QTest::newRow("markdown") << "notes.md" << int(Format::Markdown);
        QTest::newRow("json") << "x.json" << int(Format::Json);
        QTest::newRow("text") << "x.txt" << int(Format::PlainText);
        QTest::newRow("none") << "talk" << -1;
        // An ending that belongs to none of the formats counts the same as no ending.
        QTest::newRow("unknown") << "talk.v1" << -1;
    }
    void fileNamesNameTheirFormat() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const auto named = TranscriptExport::formatForFile(name);
        QCOMPARE(named ? int(*named) : -1, format);
        // Checks the reverse direction too: the suffix of the format found must match the name it
        // came from. The name is lowered first because "talk.VTT" is accepted as well.
        if (named)
            QVERIFY(name.toLower().endsWith("." + TranscriptExport::suffix(*named)));
    }
};

// Needs no display, as the tests run on a QCoreApplication. The moc output is included below since
// the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestTranscriptExport)
#include "tst_transcript_export.moc"
