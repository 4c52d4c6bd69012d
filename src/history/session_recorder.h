#pragma once

#include "domain/timestamp.h"
#include "domain/transcript_segment.h"
#include "history_types.h"

#include <QHash>
#include <QSet>
#include <array>

namespace lexavo {

class HistoryStore;

/// Keeps a running session in the history by watching the two segment lists after every
/// change: a segment's row is written when it first has final text and rewritten whenever
/// that text grows. The lists forget old segments (their limit, a cleared pane); the history
/// does not. A segment that vanishes because it was folded into the one before it gives up
/// its row, since its text now lives in that one's.
class SessionRecorder {
public:
    explicit SessionRecorder(HistoryStore &store);

    /// Starts keeping a session; what the lists hold now belongs to earlier ones. `info`'s
    /// uid and start time are filled in here.
    void begin(SessionInfo info, Timestamp startedAt, const SegmentList &transcription,
               const SegmentList &translation);
    void observe(const SegmentList &transcription, const SegmentList &translation);
    void end(Timestamp endedAt);

    bool isRecording() const { return !m_sessionUid.isEmpty(); }
    /// The uid of the session being kept, empty when none is.
    const QString &sessionUid() const { return m_sessionUid; }

private:
    struct Seen {
        qint64 position = 0;
        qint64 startMs = 0;
        QString text; ///< final text as last written
        QString language;
        QList<TextProgress> progress;
        bool written = false;
    };
    struct Pane {
        HistoryPane kind = HistoryPane::Transcription;
        QSet<QUuid> earlier;
        QHash<QUuid, Seen> seen;
        /// The list as last observed: each segment and whether it had final text.
        QList<std::pair<QUuid, bool>> last;
        qint64 nextPosition = 0;

        void reset() {
            earlier.clear();
            seen.clear();
            last.clear();
            nextPosition = 0;
        }
    };

    void observe(Pane &pane, const SegmentList &list);
    void forgetVanished(Pane &pane, const QSet<QUuid> &present);
    qint64 sinceStart(Timestamp at) const;

    HistoryStore &m_store;
    QString m_sessionUid;
    Timestamp m_startedAt;
    std::array<Pane, 2> m_panes;
};

} // namespace lexavo
