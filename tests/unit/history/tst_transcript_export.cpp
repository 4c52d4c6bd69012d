#include "history/transcript_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace lexavo;
using Format = TranscriptExport::Format;
using Content = TranscriptExport::Content;

namespace {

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
    t.info.startedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    t.info.endedAt = t.info.startedAt.addSecs(3725);
    t.info.transcriptionLanguages = {"en"};
    t.info.translationLanguage = "es";
    t.info.audioSource = "both";
    t.info.engine = "stt-rt-v4";
    t.info.title = "Weekly *sync*";
    const auto T = HistoryPane::Transcription;
    const auto L = HistoryPane::Translation;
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

struct Cue {
    qint64 start;
    qint64 end;
    QString text;
};

// Reads SubRip or WebVTT cues the way a player would: blocks between blank lines.
QList<Cue> parseCues(const QString &file, bool vtt) {
    QList<Cue> cues;
    QStringList blocks = file.split("\n\n", Qt::SkipEmptyParts);
    if (vtt && !blocks.isEmpty() && blocks.first() == "WEBVTT")
        blocks.removeFirst();
    for (const QString &block : blocks) {
        QStringList lines = block.split('\n');
        if (!vtt)
            lines.removeFirst(); // the cue number
        const QStringList times = lines.takeFirst().split(" --> ");
        if (times.size() != 2)
            return {};
        cues.append({parseTime(times[0]), parseTime(times[1]), lines.join('\n')});
    }
    return cues;
}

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
        QCOMPARE(cues.size(), segments.size());
        for (int i = 0; i < cues.size(); ++i) {
            const StoredSegment &s = segments[i];
            QCOMPARE(cues[i].start, s.startMs);
            QCOMPARE(cues[i].end, qMax(s.endMs, s.startMs + TranscriptExport::minimumCueMs));
            if (i > 0)
                QVERIFY(cues[i].start >= cues[i - 1].start);
            // One line per cue: a line break in the speech must not end the cue early.
            QVERIFY(!cues[i].text.contains('\n'));
            const QString words = s.text.simplified();
            if (vtt) {
                QVERIFY2(cues[i].text.startsWith(QString("<v S%1>").arg(s.speaker)),
                         qPrintable(cues[i].text));
                QVERIFY(!cues[i].text.contains("<b>")); // speech never becomes a tag
                QCOMPARE(unescapeVtt(cues[i].text), words);
                if (content == Content::Both)
                    QVERIFY(cues[i].text.contains(QString("<lang %1>").arg(s.language)));
            } else {
                QVERIFY(cues[i].text.endsWith(": " + words));
                QVERIFY(cues[i].text.startsWith(QString("S%1").arg(s.speaker)));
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
        const QJsonObject root =
            QJsonDocument::fromJson(TranscriptExport::render(t, Format::Json, content), &error)
                .object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        const QJsonObject about = root["session"].toObject();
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

        const auto readPane = [&root](const char *key, HistoryPane pane) {
            QList<StoredSegment> segments;
            for (const QJsonValue &v : root[key].toArray()) {
                const QJsonObject o = v.toObject();
                segments.append(segment(pane, o["speaker"].toInteger(), o["text"].toString(),
                                        o["start_ms"].toInteger(), o["end_ms"].toInteger(),
                                        o["after_pause"].toBool()));
                segments.last().language = o["language"].toString();
            }
            return segments;
        };
        QCOMPARE(readPane("transcription", HistoryPane::Transcription), t.transcription);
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
        QVERIFY(plain[1].contains(" · 01:02:05 · "));
        QVERIFY(plain[1].endsWith("EN → ES"));
        QCOMPARE(plain[3], "[00:00:01] S1 (en): Welcome <b>all</b> & good morning.");
        QCOMPARE(plain[4], "[00:00:01] S1 (es): Bienvenidos <b>todos</b> y buenos días.");

        const QString markdown = QString::fromUtf8(
            TranscriptExport::render(t, Format::Markdown, Content::Transcription));
        QVERIFY(markdown.startsWith("# Weekly \\*sync\\*\n"));
        // What was said is never read as markup.
        QVERIFY(markdown.contains("Welcome \\<b\\>all\\</b\\> & good morning."));
        QVERIFY(markdown.contains("\\# not a heading, \\*not\\* bold"));
        QVERIFY(markdown.contains("**S1** · 01:02:03"));
    }

    void fileNamesNameTheirFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("srt") << "talk.srt" << int(Format::SubRip);
        QTest::newRow("upper case") << "talk.VTT" << int(Format::WebVtt);
        QTest::newRow("markdown") << "notes.md" << int(Format::Markdown);
        QTest::newRow("json") << "x.json" << int(Format::Json);
        QTest::newRow("text") << "x.txt" << int(Format::PlainText);
        QTest::newRow("none") << "talk" << -1;
        QTest::newRow("unknown") << "talk.v1" << -1;
    }
    void fileNamesNameTheirFormat() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const auto named = TranscriptExport::formatForFile(name);
        QCOMPARE(named ? int(*named) : -1, format);
        if (named)
            QVERIFY(name.toLower().endsWith("." + TranscriptExport::suffix(*named)));
    }
};

QTEST_GUILESS_MAIN(TestTranscriptExport)
#include "tst_transcript_export.moc"
