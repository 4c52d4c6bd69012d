#pragma once

#include <QColor>
#include <QString>

class QTextDocument;

namespace lexavo {

/// What one justified segment paragraph shows and in which colours.
struct SegmentParagraph {
    qint64 speaker = 1;
    QString finalText;
    QString tempText;
    double fontSize = 16;
    QColor primary;
    QColor secondary;
};

/// Builds a segment's paragraph as rich text from plain pieces: the speaker label, the final
/// text, and the still-changing text in italics. Text is inserted literally, never parsed.
class SegmentTextBuilder {
public:
    static void build(QTextDocument &document, const SegmentParagraph &paragraph);
    /// Same characters and same character formats, fragment by fragment.
    static bool sameContent(const QTextDocument &a, const QTextDocument &b);
    /// Replaces `target`'s content only when it differs; returns whether it did.
    static bool update(QTextDocument &target, const SegmentParagraph &paragraph);
    static QString label(qint64 speaker);
};

} // namespace lexavo
