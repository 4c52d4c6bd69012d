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

    bool isEmpty() const { return finalText.isEmpty() && tempText.isEmpty(); }
    bool operator==(const TranscriptSegment &) const = default;
};

using SegmentList = QList<TranscriptSegment>;

} // namespace lexavo
