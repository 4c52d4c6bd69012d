#pragma once

#include "domain/timestamp.h"
#include "domain/transcript_segment.h"
#include "domain/transcription_token.h"

#include <QHash>
#include <QList>
#include <QUuid>
#include <array>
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

    const SegmentList &transcriptionSegments() const { return m_transcription; }
    const SegmentList &translationSegments() const { return m_translation; }

    static void pruneEmptySegments(SegmentList &list);
    static void mergeAdjacentSegments(SegmentList &list);

private:
    // Ids of the segments at the end of a list that held only withdrawn non-final text.
    // A segment the same batch re-opens for the same speaker in the same place takes its id
    // back, so views see one row whose text changed rather than a row removed and another
    // inserted.
    class ReleasedTail {
    public:
        void collect(const SegmentList &list);
        QUuid idFor(qint64 speaker);

    private:
        QList<std::pair<qint64, QUuid>> m_released;
        qsizetype m_next = 0;
        bool m_inPlace = true;
    };

    void appendToken(const TranscriptionToken &token, SegmentList &list, ReleasedTail &tail,
                     bool trackPauses, Timestamp now);
    static void enforceLimit(SegmentList &list);

    const Clock &m_clock;
    std::chrono::milliseconds m_longPause;
    SegmentList m_transcription;
    SegmentList m_translation;
    QHash<qint64, Timestamp> m_speakerLastSeen;
    /// Per list (transcription, translation): the last segment of the previous session, which
    /// nothing of a new session may be appended to.
    std::array<QUuid, 2> m_sessionEnd;
};

} // namespace lexavo
