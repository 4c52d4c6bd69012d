#pragma once

#include "domain/timestamp.h"
#include "domain/transcript_segment.h"
#include "domain/transcription_token.h"

#include <QHash>
#include <QList>
#include <QUuid>
#include <chrono>

namespace lexavo {

/// Turns the recogniser's batches (new final tokens, then the whole current non-final set)
/// into two lists of per-speaker segments: what was said and its translation.
class SegmentAssembler {
public:
    static constexpr qsizetype segmentLimit = 120;

    explicit SegmentAssembler(
        const Clock &clock, std::chrono::milliseconds longPause = std::chrono::milliseconds(2500));

    void ingestTokens(const TokenBatch &tokens);
    void clearTranscript();
    void clearTemporaryText();
    /// A new session: what it says starts new segments, set apart from the last session's by
    /// a pause break, and no pause is measured from the last session's words.
    void beginSession();
    quint64 session() const { return m_session; }

    const SegmentList &transcriptionSegments() const { return m_transcription; }
    const SegmentList &translationSegments() const { return m_translation; }

    static void pruneEmptySegments(SegmentList &list);
    static void mergeAdjacentSegments(SegmentList &list);

private:
    // The non-final text the last batch left at the end of a list, which this batch restates:
    // the segments that held nothing else, and the segment whose pending words it was.
    // Restated words go back where they were shown. A segment the batch re-opens for the same
    // speaker in the same place takes its id back (views see one row whose text changed, not
    // a row removed and another inserted) and its pause break; words restated at the end of a
    // segment continue it, whatever time passed while the recogniser held them back.
    class Withdrawn {
    public:
        /// Called before the batch clears the non-final text.
        void collect(const SegmentList &list);
        /// The segment re-opened in place for `speaker` after `last`, if any (not consumed).
        const TranscriptSegment *reopened(qint64 speaker, quint64 session, const QUuid &last) const;
        /// The id for a new segment of `speaker` after `last`: the re-opened one's, or new.
        QUuid idFor(qint64 speaker, quint64 session, const QUuid &last);
        bool restatesPendingOf(const TranscriptSegment &last, qint64 speaker) const {
            return !m_pendingOn.isNull() && last.id == m_pendingOn && last.speaker == speaker;
        }

    private:
        SegmentList m_released;
        QUuid m_anchor; // the segment the released ones followed
        QUuid m_pendingOn;
        qsizetype m_next = 0;
        bool m_inPlace = true;
    };

    void appendToken(const TranscriptionToken &token, SegmentList &list, Withdrawn &withdrawn,
                     bool trackPauses, Timestamp now);
    static void enforceLimit(SegmentList &list);

    const Clock &m_clock;
    std::chrono::milliseconds m_longPause;
    SegmentList m_transcription;
    SegmentList m_translation;
    QHash<qint64, Timestamp> m_speakerLastSeen;
    quint64 m_session = 0;
};

} // namespace lexavo
