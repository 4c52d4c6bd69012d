#include "transcript_export.h"

#include "subtitle_cues.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace lexavo {

namespace {

using Format = TranscriptExport::Format;
using Content = TranscriptExport::Content;

struct Line {
    const StoredSegment *segment;
    bool translation;
};

// The segments to write, in reading order.
QList<Line> linesOf(const SessionTranscript &session, Content content) {
    QList<Line> lines;
    if (content != Content::Translation) {
        for (const StoredSegment &s : session.transcription)
            lines.append({&s, false});
    }
    if (content != Content::Transcription) {
        for (const StoredSegment &s : session.translation)
            lines.append({&s, true});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
        return a.segment->startMs < b.segment->startMs;
    });
    return lines;
}

// The language as a tag: letters and digits in parts joined by single dashes, or nothing. It
// comes from the backend and is written inside cue and label lines, where a line break, "-->"
// or markup would change what the file says.
QString languageTag(const QString &language) {
    constexpr qsizetype longestTag = 35;
    QStringList parts;
    for (const QString &part : language.split(u'-', Qt::SkipEmptyParts)) {
        const bool plain = std::all_of(part.cbegin(), part.cend(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        if (!plain)
            return {};
        parts.append(part);
    }
    const QString tag = parts.join(u'-');
    return tag.size() <= longestTag ? tag : QString();
}

QString languageOf(const SessionInfo &info, const StoredSegment &segment, bool translation) {
    if (!segment.language.isEmpty())
        return languageTag(segment.language);
    if (translation)
        return languageTag(info.translationLanguage);
    return languageTag(info.transcriptionLanguages.value(0));
}

QString languageOf(const SessionInfo &info, const Line &line) {
    return languageOf(info, *line.segment, line.translation);
}

// "S2", and with both panes the language too, so the two are told apart: "S2 (es)".
QString speakerLabel(const SessionInfo &info, const Line &line, Content content) {
    QString label = QStringLiteral("S%1").arg(line.segment->speaker);
    const QString language = languageOf(info, line);
    if (content == Content::Both && !language.isEmpty())
        label += QStringLiteral(" (%1)").arg(language);
    return label;
}

QString clock(qint64 ms) {
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                             seconds % 60);
}

QString oneLine(const QString &text) {
    return text.simplified();
}

QString summaryLine(const SessionInfo &info) {
    QStringList parts{info.startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
    if (info.endedAt)
        parts.append(clock(info.startedAt.msecsTo(*info.endedAt)));
    const QString languages = TranscriptExport::languagesOf(info);
    if (!languages.isEmpty())
        parts.append(languages);
    return parts.join(QStringLiteral(" · "));
}

QString plainText(const SessionTranscript &session, Content content) {
    QString out = TranscriptExport::titleOf(session.info) + u'\n' + summaryLine(session.info) +
                  QStringLiteral("\n\n");
    for (const Line &line : linesOf(session, content)) {
        out += QStringLiteral("[%1] %2: %3\n")
                   .arg(clock(line.segment->startMs), speakerLabel(session.info, line, content),
                        line.segment->text);
    }
    return out;
}

// Markdown punctuation is written as itself, never read as emphasis, links or HTML.
QString escapeMarkdown(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (QStringView(u"\\`*_[]<>#|~!").contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

QString markdown(const SessionTranscript &session, Content content) {
    QString out = QStringLiteral("# ") + escapeMarkdown(TranscriptExport::titleOf(session.info)) +
                  QStringLiteral("\n\n") + escapeMarkdown(summaryLine(session.info)) +
                  QStringLiteral("\n\n");
    for (const Line &line : linesOf(session, content)) {
        out += QStringLiteral("**%1** · %2  \n%3\n\n")
                   .arg(escapeMarkdown(speakerLabel(session.info, line, content)),
                        clock(line.segment->startMs), escapeMarkdown(oneLine(line.segment->text)));
    }
    return out;
}

struct TimedCue {
    SubtitleCues::Cue cue;
    bool translation;
};

// The cues of the chosen panes, each pane timed on its own, read in order of start.
QList<TimedCue> cuesOf(const SessionTranscript &session, Content content) {
    QList<TimedCue> cues;
    if (content != Content::Translation) {
        for (const SubtitleCues::Cue &cue : SubtitleCues::of(session.transcription))
            cues.append({cue, false});
    }
    if (content != Content::Transcription) {
        for (const SubtitleCues::Cue &cue : SubtitleCues::of(session.translation))
            cues.append({cue, true});
    }
    std::stable_sort(cues.begin(), cues.end(), [](const TimedCue &a, const TimedCue &b) {
        return a.cue.startMs < b.cue.startMs;
    });
    return cues;
}

QString subRip(const SessionTranscript &session, Content content) {
    QString out;
    int number = 0;
    for (const TimedCue &timed : cuesOf(session, content)) {
        const Line line{timed.cue.segment, timed.translation};
        out += QStringLiteral("%1\n%2 --> %3\n%4: %5\n\n")
                   .arg(++number)
                   .arg(TranscriptExport::cueTime(timed.cue.startMs, u','),
                        TranscriptExport::cueTime(timed.cue.endMs, u','),
                        speakerLabel(session.info, line, content), timed.cue.lines.join(u'\n'));
    }
    return out;
}

QString escapeCueText(const QString &text) {
    QString out = oneLine(text);
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out;
}

QString webVtt(const SessionTranscript &session, Content content) {
    QString out = QStringLiteral("WEBVTT\n\n");
    for (const TimedCue &timed : cuesOf(session, content)) {
        QStringList lines;
        for (const QString &line : timed.cue.lines)
            lines.append(escapeCueText(line));
        QString text = lines.join(u'\n');
        const QString language = languageOf(session.info, *timed.cue.segment, timed.translation);
        if (content == Content::Both && !language.isEmpty())
            text = QStringLiteral("<lang %1>%2</lang>").arg(language, text);
        out += QStringLiteral("%1 --> %2\n<v S%3>%4\n\n")
                   .arg(TranscriptExport::cueTime(timed.cue.startMs, u'.'),
                        TranscriptExport::cueTime(timed.cue.endMs, u'.'))
                   .arg(timed.cue.segment->speaker)
                   .arg(text);
    }
    return out;
}

QJsonArray segmentsJson(const QList<StoredSegment> &segments) {
    QJsonArray array;
    for (const StoredSegment &s : segments) {
        array.append(QJsonObject{{QStringLiteral("speaker"), s.speaker},
                                 {QStringLiteral("language"), s.language},
                                 {QStringLiteral("text"), s.text},
                                 {QStringLiteral("start_ms"), s.startMs},
                                 {QStringLiteral("end_ms"), s.endMs},
                                 {QStringLiteral("after_pause"), s.afterPause}});
    }
    return array;
}

QByteArray json(const SessionTranscript &session, Content content) {
    const SessionInfo &info = session.info;
    QJsonObject about{
        {QStringLiteral("started_at"), info.startedAt.toString(Qt::ISODateWithMs)},
        {QStringLiteral("transcription_languages"),
         QJsonArray::fromStringList(info.transcriptionLanguages)},
        {QStringLiteral("translation_language"), info.translationLanguage},
        {QStringLiteral("audio_source"), info.audioSource},
        {QStringLiteral("engine"), info.engine},
    };
    if (info.endedAt)
        about.insert(QStringLiteral("ended_at"), info.endedAt->toString(Qt::ISODateWithMs));
    if (!info.title.isEmpty())
        about.insert(QStringLiteral("title"), info.title);
    QJsonObject root{{QStringLiteral("session"), about}};
    if (content != Content::Translation)
        root.insert(QStringLiteral("transcription"), segmentsJson(session.transcription));
    if (content != Content::Transcription)
        root.insert(QStringLiteral("translation"), segmentsJson(session.translation));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

QString TranscriptExport::cueTime(qint64 ms, QChar decimalSeparator) {
    ms = qMax<qint64>(0, ms);
    return QString::asprintf("%02lld:%02lld:%02lld", ms / 3600000, ms / 60000 % 60,
                             ms / 1000 % 60) +
           decimalSeparator + QString::asprintf("%03lld", ms % 1000);
}

QString TranscriptExport::titleOf(const SessionInfo &info) {
    if (!info.title.isEmpty())
        return info.title;
    return info.startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString TranscriptExport::languagesOf(const SessionInfo &info) {
    QString text = info.transcriptionLanguages.join(QStringLiteral(", ")).toUpper();
    if (!info.translationLanguage.isEmpty())
        text += QStringLiteral(" → ") + info.translationLanguage.toUpper();
    return text;
}

QString TranscriptExport::suffix(Format format) {
    switch (format) {
    case Format::PlainText:
        return QStringLiteral("txt");
    case Format::Markdown:
        return QStringLiteral("md");
    case Format::SubRip:
        return QStringLiteral("srt");
    case Format::WebVtt:
        return QStringLiteral("vtt");
    case Format::Json:
        return QStringLiteral("json");
    }
    return QStringLiteral("txt");
}

std::optional<TranscriptExport::Format> TranscriptExport::formatForFile(const QString &fileName) {
    const QString ending = QFileInfo(fileName).suffix().toLower();
    for (Format format :
         {Format::PlainText, Format::Markdown, Format::SubRip, Format::WebVtt, Format::Json}) {
        if (suffix(format) == ending)
            return format;
    }
    return std::nullopt;
}

QByteArray TranscriptExport::render(const SessionTranscript &session, Format format,
                                    Content content) {
    switch (format) {
    case Format::PlainText:
        return plainText(session, content).toUtf8();
    case Format::Markdown:
        return markdown(session, content).toUtf8();
    case Format::SubRip:
        return subRip(session, content).toUtf8();
    case Format::WebVtt:
        return webVtt(session, content).toUtf8();
    case Format::Json:
        return json(session, content);
    }
    return {};
}

} // namespace lexavo
