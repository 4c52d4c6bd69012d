#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace lexavo {

/// Which live pane a kept segment came from.
enum class HistoryPane { Transcription = 0, Translation = 1 };

/// What is kept about a session besides its text.
struct SessionInfo {
    qint64 id = 0;       ///< the database's; 0 until the session is stored
    QString uid;         ///< chosen by whoever starts the session, before it is stored
    QDateTime startedAt; ///< UTC
    std::optional<QDateTime> endedAt;
    QStringList transcriptionLanguages;
    QString translationLanguage;
    QString audioSource;
    QString engine;
    QString title; ///< empty until the user names it

    bool operator==(const SessionInfo &) const = default;
};

/// How much of a segment's final text had arrived at a moment (milliseconds from the
/// session's start): what subtitles are timed by.
struct TextProgress {
    qint64 length = 0;
    qint64 atMs = 0;

    bool operator==(const TextProgress &) const = default;
};

/// "length:ms length:ms ...", as kept in the history file; what does not read as such is left out.
QString encodeProgress(const QList<TextProgress> &progress);
QList<TextProgress> decodeProgress(QStringView text);

/// One finalised segment as kept: times are milliseconds from the session's start.
struct StoredSegment {
    QString uid;
    HistoryPane pane = HistoryPane::Transcription;
    qint64 position = 0; ///< order of first appearance within its pane
    qint64 speaker = 1;
    QString language;
    QString text;
    qint64 startMs = 0;
    qint64 endMs = 0;
    bool afterPause = false;
    /// Each growth of the final text, oldest first; empty in sessions kept before it was.
    QList<TextProgress> progress;

    bool operator==(const StoredSegment &) const = default;
};

/// A session with its two panes, in order.
struct SessionTranscript {
    SessionInfo info;
    QList<StoredSegment> transcription;
    QList<StoredSegment> translation;
};

/// A line of the session list.
struct SessionSummary {
    SessionInfo info;
    qint64 durationMs = 0;
    QString firstWords;
};

/// A segment that matched a search, with the stretches of `line` to highlight.
struct SearchHit {
    SessionInfo session;
    StoredSegment segment;
    QString line; ///< the segment's text, or the part of it around the first match
    QList<std::pair<int, int>> highlights; ///< (start, length) in `line`
};

} // namespace lexavo
