#pragma once

#include "history_types.h"

#include <optional>

namespace lexavo {

/// A kept session written out as a file or as clipboard text.
class TranscriptExport {
public:
    enum class Format { PlainText, Markdown, SubRip, WebVtt, Json };
    enum class Content { Transcription, Translation, Both };

    /// UTF-8 text of the session in `format`. With both panes, their segments (or subtitle
    /// cues) are interleaved by start time, the transcription's first where they start together.
    static QByteArray render(const SessionTranscript &session, Format format, Content content);
    /// "txt", "md", "srt", "vtt", "json".
    static QString suffix(Format format);
    /// The format a file name's suffix names, if it names one.
    static std::optional<Format> formatForFile(const QString &fileName);

    /// "01:02:03.456" (WebVTT) or "01:02:03,456" (SubRip).
    static QString cueTime(qint64 ms, QChar decimalSeparator);
    /// The session's title, or its start as local date and time when it has none.
    static QString titleOf(const SessionInfo &info);
    /// "EN, DE → ES".
    static QString languagesOf(const SessionInfo &info);
};

} // namespace lexavo
