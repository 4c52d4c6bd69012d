/*
 * Rebuilds the tail of two speaker-by-speaker transcripts from each token batch. A batch first
 * notes which rows the pending text occupied, then wipes that text, drops the rows left empty and
 * appends its tokens to one list or the other by their translation status. Afterwards neighbouring
 * segments of one speaker are folded together and both lists are trimmed from the front. The lists
 * share the session number and one clock reading per batch, while speaker pauses are measured for
 * the transcription alone. The record of withdrawn rows lives for a single batch and lets restated
 * words keep their row ids.
 */
#include "segment_assembler.h"

#include <algorithm>

namespace lexavo {

namespace {

bool isBlank(const QString &text) {
    // Holds for an empty string as well, since all_of is true on an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// Text that attaches to what precedes it without an inserted space.
bool joinsWithoutSpace(const QString &text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u' ' || QStringView(u".,!?:;").contains(first);
}

} // namespace

SegmentAssembler::SegmentAssembler(const Clock &clock, std::chrono::milliseconds longPause)
    : m_clock(clock)
    , m_longPause(longPause) {}

void SegmentAssembler::beginSession() {
    m_speakerLastSeen.clear();
    ++m_session;
}

void SegmentAssembler::ingestTokens(const TokenBatch &tokens) {
    Withdrawn transcriptionTail;
    Withdrawn translationTail;
    // Must run before the clearing and pruning below: afterwards the pending text and the rows
    // that held nothing else are gone, and their ids with them.
    transcriptionTail.collect(m_transcription);
    translationTail.collect(m_translation);
    clearTemporaryText();
    pruneEmptySegments(m_transcription);
    pruneEmptySegments(m_translation);

    // One instant for the whole batch: pauses can only fall between batches.
    const Timestamp now = m_clock.now();
    for (const TranscriptionToken &token : tokens) {
        if (isBlank(token.text))
            continue;
        if (token.translationStatus == TranslationStatus::Translation)
            appendToken(token, m_translation, translationTail, false, now);
        else
            appendToken(token, m_transcription, transcriptionTail, true, now);
    }

    // Withdrawing a segment can leave two of the same speaker side by side, so folding waits until
    // the batch is in.
    mergeAdjacentSegments(m_transcription);
    mergeAdjacentSegments(m_translation);
    pruneEmptySegments(m_transcription);
    pruneEmptySegments(m_translation);
    enforceLimit(m_transcription);
    enforceLimit(m_translation);
}

void SegmentAssembler::clearTranscript() {
    m_transcription.clear();
    m_translation.clear();
}

void SegmentAssembler::clearTemporaryText() {
    for (SegmentList *list : {&m_transcription, &m_translation}) {
        for (TranscriptSegment &segment : *list) {
            if (!segment.tempText.isEmpty())
                segment.tempText.clear();
        }
    }
}

void SegmentAssembler::pruneEmptySegments(SegmentList &list) {
    list.removeIf([](const TranscriptSegment &s) { return s.isEmpty(); });
}

void SegmentAssembler::Withdrawn::collect(const SegmentList &list) {
    qsizetype first = list.size();
    // Walks back over the trailing segments without final text. With A holding final and pending
    // words and B only pending ones, first stops at 1: B is released, and A becomes both the
    // anchor and the segment with pending words.
    while (first > 0 && list[first - 1].finalText.isEmpty())
        --first;
    m_released = list.mid(first);
    if (first > 0) {
        m_anchor = list[first - 1].id;
        if (!list[first - 1].tempText.isEmpty())
            m_pendingOn = m_anchor;
    }
}

const TranscriptSegment *SegmentAssembler::Withdrawn::reopened(qint64 speaker, quint64 session,
                                                               const QUuid &last) const {
    // Only while the new segments line up one for one with the released ones. A row of an
    // earlier recording is never handed on: it belongs to that recording (and its history).
    if (!m_inPlace || m_next >= m_released.size())
        return nullptr;
    const TranscriptSegment &next = m_released[m_next];
    // The predecessor must be the one the released segment had before. For the first segment of a
    // list both ids are null, which also matches.
    const QUuid &before = m_next == 0 ? m_anchor : m_released[m_next - 1].id;
    if (next.speaker != speaker || next.session != session || before != last)
        return nullptr;
    return &next;
}

QUuid SegmentAssembler::Withdrawn::idFor(qint64 speaker, quint64 session, const QUuid &last) {
    if (const TranscriptSegment *same = reopened(speaker, session, last)) {
        ++m_next;
        return same->id;
    }
    // One mismatch ends reuse for the rest of the batch in this list, so later segments get fresh
    // ids even if they resemble a released one.
    m_inPlace = false;
    return QUuid::createUuid();
}

void SegmentAssembler::appendToken(const TranscriptionToken &token, SegmentList &list,
                                   Withdrawn &withdrawn, bool trackPauses, Timestamp now) {
    const qint64 speaker = token.speaker;
    const QUuid lastId = list.isEmpty() ? QUuid() : list.back().id;
    // An earlier recording's last segment is set apart like a resumed speaker.
    bool longPause = !list.isEmpty() && list.back().session != m_session;
    if (trackPauses) {
        const auto seen = m_speakerLastSeen.constFind(speaker);
        // Measured from this speaker's own last token, whoever spoke in between. The comparison is
        // strict: with the default limit a gap of exactly 2500 ms is no pause.
        bool pause = seen != m_speakerLastSeen.cend() && now - *seen > m_longPause;
        // Restated words were heard when first shown: where they stood decides, not the clock.
        if (const TranscriptSegment *same = withdrawn.reopened(speaker, m_session, lastId))
            pause = same->hadLongPauseBefore;
        else if (!list.isEmpty() && withdrawn.restatesPendingOf(list.back(), speaker))
            pause = false;
        longPause = longPause || pause;
        // Recorded after the pause test, so the speaker's further tokens in this batch measure a
        // gap of zero.
        m_speakerLastSeen.insert(speaker, now);
    }
    const bool speakerChange = !list.isEmpty() && list.back().speaker != speaker;

    if (list.isEmpty() || speakerChange || longPause) {
        TranscriptSegment segment;
        segment.id = withdrawn.idFor(speaker, m_session, lastId);
        segment.session = m_session;
        segment.lastUpdate = now;
        segment.speaker = speaker;
        segment.language = token.language;
        // The flag marks a break within one speaker's speech; a change of speaker separates the
        // segments by itself. It also keeps the merge from folding the two again.
        segment.hadLongPauseBefore = longPause && !speakerChange && !list.isEmpty();
        (token.isFinal ? segment.finalText : segment.tempText) = token.text;
        list.append(std::move(segment));
        // Trims from the front, so the segment just appended stays at the back for the next token.
        enforceLimit(list);
        return;
    }

    TranscriptSegment &last = list.back();
    // A token without a language leaves the segment's known one in place.
    if (!token.language.isEmpty())
        last.language = token.language;
    if (token.isFinal) {
        last.finalText += token.text;
        last.tempText.clear();
    } else {
        last.tempText += token.text;
    }
    last.lastUpdate = now;
}

void SegmentAssembler::mergeAdjacentSegments(SegmentList &list) {
    if (list.size() < 2)
        return;
    // Most batches need no folding; skip the rebuild then.
    const auto joined = [](const TranscriptSegment &a, const TranscriptSegment &b) {
        // Only the later segment's flag counts, because it describes the gap in front of it.
        return a.speaker == b.speaker && !b.hadLongPauseBefore;
    };
    const bool anyEmpty = std::any_of(list.cbegin(), list.cend(),
                                      [](const TranscriptSegment &s) { return s.isEmpty(); });
    if (!anyEmpty && std::adjacent_find(list.cbegin(), list.cend(), joined) == list.cend())
        return;
    SegmentList merged;
    merged.reserve(list.size());
    for (TranscriptSegment &current : list) {
        if (current.isEmpty())
            continue;
        // Compares with the last kept segment, not the previous list entry, since skipped empty
        // ones may have stood between them. Setting the flag makes the next test fail.
        if (!merged.isEmpty() && joined(merged.back(), current) &&
            merged.back().session != current.session) {
            // The same speaker's segment of an earlier recording, the other speaker between
            // them withdrawn: the two stay apart, with the break a pause would show.
            current.hadLongPauseBefore = true;
        }
        if (!merged.isEmpty() && joined(merged.back(), current)) {
            // The earlier segment absorbs the later one and keeps its own id, session and pause
            // flag.
            TranscriptSegment &last = merged.back();
            if (last.finalText.isEmpty()) {
                last.finalText = current.finalText;
            } else {
                // "Hello" and "yes" become "Hello yes", while "Hello" and ", yes" become "Hello,
                // yes".
                if (!joinsWithoutSpace(current.finalText))
                    last.finalText += u' ';
                last.finalText += current.finalText;
            }
            if (!current.tempText.isEmpty())
                last.tempText = current.tempText;
            last.lastUpdate = current.lastUpdate;
            continue;
        }
        merged.append(std::move(current));
    }
    list = std::move(merged);
}

void SegmentAssembler::enforceLimit(SegmentList &list) {
    // Drops the oldest: 123 segments with a limit of 120 lose the first 3.
    if (list.size() > segmentLimit)
        list.remove(0, list.size() - segmentLimit);
}

} // namespace lexavo
