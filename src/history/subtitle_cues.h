#pragma once

#include "history_types.h"

namespace lexavo {

/// A kept pane cut into subtitle cues that follow the speech: a segment becomes one cue per
/// sentence (a long sentence several, each at most two lines), timed by when its words arrived.
class SubtitleCues {
public:
    struct Cue {
        const StoredSegment *segment = nullptr;
        qint64 startMs = 0;
        qint64 endMs = 0;
        QStringList lines; ///< one or two
    };

    static constexpr int lineLength = 42;
    static constexpr qint64 minimumMs = 1000;
    static constexpr qint64 maximumMs = 7000;
    /// How long a reader needs per character, for a cue whose words came all at once.
    static constexpr qint64 readingMsPerCharacter = 60;
    /// No cue is timed later than this: the most a subtitle file's two-digit hours can say.
    static constexpr qint64 latestMs = 99LL * 3600 * 1000;

    /// The cues of one pane's segments, in order.
    static QList<Cue> of(const QList<StoredSegment> &segments);
    /// The stretches [start, end) of `text` that make one cue each.
    static QList<std::pair<qsizetype, qsizetype>> pieces(const QString &text);
    /// `text` on one line, or on two broken at the space nearest the middle when it is long.
    static QStringList wrapped(const QString &text);
};

} // namespace lexavo
