#pragma once

#include "timestamp.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace lexavo {

/// One row of a transcript pane: a speaker's text until the speaker changes or pauses.
struct TranscriptSegment {
    QUuid id;
    qint64 speaker = 1;
    QString language;
    QString finalText;
    QString tempText;
    Timestamp lastUpdate;
    bool hadLongPauseBefore = false;
    /// The recording that opened this segment: text of one recording never continues, and
    /// is never folded into, a segment another recording opened.
    quint64 session = 0;

    bool isEmpty() const { return finalText.isEmpty() && tempText.isEmpty(); }
    bool operator==(const TranscriptSegment &) const = default;
};

using SegmentList = QList<TranscriptSegment>;

} // namespace lexavo
