/*
 * Turns repeated snapshots of the two segment lists into put and remove calls on the store.
 * begin() notes which segments were already listed and opens a session; each observe() compares
 * the lists with what the panes remember, puts rows whose final text or language changed, then
 * forgets segments that left. end() closes the session and empties the panes. Outside begin() and
 * end() an observed list is ignored.
 */
#include "session_recorder.h"

#include "history_store.h"

#include <QUuid>

namespace lexavo {

namespace {

QDateTime toDateTime(Timestamp at) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC);
}

QString uidText(const QUuid &id) {
    return id.toString(QUuid::WithoutBraces);
}

// Most segments do not change from one batch to the next and still share their text with
// what was last seen; comparing the pointers spares reading them.
bool sameText(const QString &a, const QString &b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

SessionRecorder::SessionRecorder(HistoryStore &store)
    : m_store(store) {
    // Index 0 keeps the default kind, so the order here must match the order of the lists in
    // begin() and observe().
    m_panes[1].kind = HistoryPane::Translation;
}

void SessionRecorder::begin(SessionInfo info, Timestamp startedAt, const SegmentList &transcription,
                            const SegmentList &translation) {
    // The old session must be closed first: end() needs its uid and start, which are overwritten
    // below.
    if (isRecording())
        end(startedAt);
    m_startedAt = startedAt;
    m_sessionUid = uidText(QUuid::createUuid());
    info.uid = m_sessionUid;
    info.startedAt = toDateTime(startedAt);
    const std::array<const SegmentList *, 2> lists = {&transcription, &translation};
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        Pane &pane = m_panes[i];
        pane.reset();
        for (const TranscriptSegment &segment : *lists[i]) {
            // Skipped by observe() for the whole session, yet also put in `last`, so the first
            // comparison of rows starts from the true list.
            pane.earlier.insert(segment.id);
            pane.last.append({segment.id, !segment.finalText.isEmpty()});
        }
    }
    m_store.beginSession(info);
}

void SessionRecorder::observe(const SegmentList &transcription, const SegmentList &translation) {
    if (!isRecording())
        return;
    observe(m_panes[0], transcription);
    observe(m_panes[1], translation);
}

void SessionRecorder::end(Timestamp endedAt) {
    if (!isRecording())
        return;
    m_store.endSession(m_sessionUid, toDateTime(endedAt));
    m_sessionUid.clear();
    for (Pane &pane : m_panes)
        pane.reset();
}

qint64 SessionRecorder::sinceStart(Timestamp at) const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at - m_startedAt).count();
}

void SessionRecorder::observe(Pane &pane, const SegmentList &list) {
    // Stays true while the ids match in number and order, which means nothing vanished and the set
    // below need not be built.
    bool sameRows = list.size() == pane.last.size();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const TranscriptSegment &segment = list[i];
        if (sameRows && pane.last[i].first != segment.id)
            sameRows = false;
        if (pane.earlier.contains(segment.id))
            continue;
        auto seen = pane.seen.find(segment.id);
        if (seen == pane.seen.end()) {
            Seen first;
            // Taken at first sight, even before there is final text, so stored positions can have
            // gaps but keep the order of appearance.
            first.position = pane.nextPosition++;
            first.startMs = sinceStart(segment.lastUpdate);
            seen = pane.seen.insert(segment.id, first);
        }
        // A text that turns empty is skipped too, so the row keeps its last words.
        if (segment.finalText.isEmpty() ||
            (sameText(seen->text, segment.finalText) && seen->language == segment.language))
            continue;
        // When each part of the text arrived, so subtitles can follow the speech inside a long
        // segment. Text that was replaced rather than extended takes its old times with it.
        const qint64 at = qMax(seen->startMs, sinceStart(segment.lastUpdate));
        if (!sameText(seen->text, segment.finalText)) {
            const qint64 length = segment.finalText.size();
            const bool extended = segment.finalText.startsWith(seen->text);
            // "Hello" at 1000 gives {5, 1000}; "Hello there" at 1800 adds {11, 1800}; "Hallo
            // there" at 2500 is no extension and leaves only {11, 2500}.
            while (!seen->progress.isEmpty() &&
                   (!extended || seen->progress.back().length >= length))
                seen->progress.removeLast();
            seen->progress.append({length, at});
        }
        seen->text = segment.finalText;
        seen->language = segment.language;
        seen->written = true;
        StoredSegment stored;
        stored.uid = uidText(segment.id);
        stored.pane = pane.kind;
        stored.position = seen->position;
        stored.speaker = segment.speaker;
        stored.language = segment.language;
        stored.text = segment.finalText;
        stored.startMs = seen->startMs;
        stored.endMs = at;
        stored.afterPause = segment.hadLongPauseBefore;
        stored.progress = seen->progress;
        m_store.putSegment(m_sessionUid, stored);
    }
    if (!sameRows) {
        QSet<QUuid> present;
        present.reserve(list.size());
        for (const TranscriptSegment &segment : list)
            present.insert(segment.id);
        // Needs the previous `last`, so it must run before the update below.
        forgetVanished(pane, present);
    }
    pane.last.resize(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        pane.last[i] = {list[i].id, !list[i].finalText.isEmpty()};
}

void SessionRecorder::forgetVanished(Pane &pane, const QSet<QUuid> &present) {
    for (qsizetype i = 0; i < pane.last.size(); ++i) {
        const QUuid &id = pane.last[i].first;
        if (present.contains(id))
            continue;
        const auto seen = pane.seen.constFind(id);
        if (seen == pane.seen.cend())
            continue;
        if (seen->written) {
            // Folded when the nearest earlier segment with final text is still there: it
            // now holds this one's text. Segments that left from the front, or with a
            // cleared pane, keep their rows.
            qsizetype before = i - 1;
            // With A (text), B (none), C (text) before and A, B now, the search for C passes B and
            // stops at A, so C's row goes. Had A left as well, C's row would stay.
            while (before >= 0 && !pane.last[before].second)
                --before;
            if (before >= 0 && present.contains(pane.last[before].first)) {
                // A neighbour from before this session is not in `seen` and has no row here to
                // hold the text, so this row is kept.
                const auto into = pane.seen.constFind(pane.last[before].first);
                if (into != pane.seen.cend() && into->written)
                    m_store.removeSegment(uidText(id));
            }
        }
        // An id that came back later would count as new, with a new position and start.
        pane.seen.erase(seen);
    }
}

} // namespace lexavo
