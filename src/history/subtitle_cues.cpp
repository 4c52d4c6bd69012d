#include "subtitle_cues.h"

#include <algorithm>

namespace lexavo {

namespace {

constexpr qsizetype cueLength = 2 * SubtitleCues::lineLength;

bool endsSentence(QChar c) {
    return QStringView(u".!?…。！？").contains(c);
}

bool closesQuote(QChar c) {
    return QStringView(u"\"'”’»)]").contains(c);
}

// Where the sentences of `text` end: after their closing punctuation and quotes.
QList<qsizetype> sentenceEnds(const QString &text) {
    QList<qsizetype> ends;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!endsSentence(text[i]))
            continue;
        qsizetype end = i + 1;
        while (end < text.size() && (endsSentence(text[end]) || closesQuote(text[end])))
            ++end;
        // Full-width stops need no space after them; "3.5" and "e.g." mid-sentence do.
        const bool wide = text[i].unicode() >= 0x3000;
        if (end == text.size() || wide || text[end].isSpace())
            ends.append(end);
        i = end - 1;
    }
    if (ends.isEmpty() || ends.last() != text.size())
        ends.append(text.size());
    return ends;
}

// The time the text up to `offset` had arrived, between the marks around it.
qint64 timeAt(const QList<TextProgress> &marks, qsizetype offset) {
    for (qsizetype i = 1; i < marks.size(); ++i) {
        if (marks[i].length < offset)
            continue;
        const TextProgress &a = marks[i - 1];
        const TextProgress &b = marks[i];
        const double share = double(offset - a.length) / double(b.length - a.length);
        return a.atMs + qint64(double(b.atMs - a.atMs) * share);
    }
    return marks.back().atMs;
}

// The segment's start, each growth of its text, and its end, rising in length and time. Stored
// times may be anything another program left; they are held to what a session can last.
QList<TextProgress> marksOf(const StoredSegment &s) {
    const qint64 start = std::clamp<qint64>(s.startMs, 0, SubtitleCues::latestMs);
    const qint64 end = std::clamp<qint64>(s.endMs, start, SubtitleCues::latestMs);
    QList<TextProgress> marks{{0, start}};
    for (const TextProgress &step : s.progress) {
        const qint64 length = std::clamp<qint64>(step.length, 0, s.text.size());
        if (length > marks.back().length)
            marks.append({length, qMax(marks.back().atMs, qMin(step.atMs, end))});
    }
    if (marks.back().length < s.text.size())
        marks.append({s.text.size(), end});
    return marks;
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> SubtitleCues::pieces(const QString &text) {
    QList<std::pair<qsizetype, qsizetype>> pieces;
    qsizetype start = 0;
    for (const qsizetype end : sentenceEnds(text)) {
        // A sentence too long for two lines is cut at the last space that fits.
        while (end - start > cueLength) {
            qsizetype cut = text.lastIndexOf(u' ', start + cueLength);
            if (cut <= start)
                cut = text.indexOf(u' ', start + cueLength);
            if (cut < 0 || cut >= end)
                break;
            pieces.append({start, cut});
            start = cut;
        }
        pieces.append({start, end});
        start = end;
    }
    pieces.removeIf([&text](const std::pair<qsizetype, qsizetype> &p) {
        return QStringView(text).mid(p.first, p.second - p.first).trimmed().isEmpty();
    });
    return pieces;
}

QStringList SubtitleCues::wrapped(const QString &text) {
    if (text.size() <= lineLength)
        return {text};
    const qsizetype middle = text.size() / 2;
    const qsizetype before = text.lastIndexOf(u' ', middle);
    const qsizetype after = text.indexOf(u' ', middle);
    qsizetype cut = before;
    if (cut <= 0 || (after > 0 && after - middle < middle - before))
        cut = after;
    if (cut <= 0)
        return {text};
    return {text.left(cut), text.mid(cut + 1)};
}

QList<SubtitleCues::Cue> SubtitleCues::of(const QList<StoredSegment> &segments) {
    QList<Cue> cues;
    for (const StoredSegment &segment : segments) {
        const QList<TextProgress> marks = marksOf(segment);
        for (const auto &[from, to] : pieces(segment.text)) {
            Cue cue;
            cue.segment = &segment;
            cue.endMs = timeAt(marks, to);
            // Words that came after a long silence were not said during all of it.
            cue.startMs = qMax(timeAt(marks, from), cue.endMs - maximumMs);
            cue.lines = wrapped(segment.text.mid(from, to - from).simplified());
            cues.append(cue);
        }
    }
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue &a, const Cue &b) { return a.startMs < b.startMs; });
    // Words that arrived at once still need time to be read; that time never runs into the
    // next cue, which replaces this one.
    for (qsizetype i = 0; i < cues.size(); ++i) {
        Cue &cue = cues[i];
        const qint64 spokenEnd = cue.endMs;
        const qint64 characters = cue.lines.join(u' ').size();
        const qint64 reading = std::clamp(characters * readingMsPerCharacter, minimumMs, maximumMs);
        qint64 end = qMax(spokenEnd, cue.startMs + reading);
        if (i + 1 < cues.size() && cues[i + 1].startMs > cue.startMs)
            end = qMin(end, qMax(spokenEnd, cues[i + 1].startMs));
        cue.endMs = qMax(end, cue.startMs + 1);
    }
    return cues;
}

} // namespace lexavo
