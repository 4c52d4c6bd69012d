#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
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
    /// What the paragraph is drawn on; the speaker label is kept legible against it.
    QColor ground;
};

/// Builds a segment's text as rich text from plain pieces: the speaker label, the final text,
/// and the still-changing text in italics. Text is inserted literally, never parsed.
///
/// A long segment reads as several paragraphs, each ending at a sentence end. A builder keeps
/// what it last put in its document and edits only from the first difference on, so a batch
/// that adds words to a long segment lays out its last paragraph and nothing before it.
class SegmentTextBuilder {
public:
    enum class Style { Label, Body, Pending };
    struct Run {
        QString text;
        Style style = Style::Body;
        bool operator==(const Run &) const = default;
    };
    using Block = QList<Run>;

    /// Replaces `document`'s content with `paragraph`.
    static void build(QTextDocument &document, const SegmentParagraph &paragraph);
    static QString label(qint64 speaker);

    /// Whether a column this wide justifies its lines. A narrow one holds too few words a
    /// line to spread evenly, and justifying it opens wide gaps.
    static bool justifies(double width, double fontSize);

    /// Brings `document` to `paragraph`; returns whether its content changed.
    bool update(QTextDocument &document, const SegmentParagraph &paragraph);
    /// What the document shows as plain text, paragraphs on lines of their own, without
    /// reading the document back.
    QString plainText() const;

private:
    struct Look {
        qint64 speaker = 0;
        double fontSize = 0;
        QColor primary;
        QColor secondary;
        QColor ground;
        bool operator==(const Look &) const = default;
    };

    QList<Block> blocksFor(const SegmentParagraph &paragraph);
    void refreshFinalBlocks(const QString &finalText);

    QPointer<QTextDocument> m_document;
    int m_revision = -1;
    Look m_look;
    QList<Block> m_shown;
    // The final text last split into paragraphs, where they start and their display text.
    QString m_final;
    QList<qsizetype> m_starts;
    QStringList m_finalBlocks;
};

} // namespace lexavo
