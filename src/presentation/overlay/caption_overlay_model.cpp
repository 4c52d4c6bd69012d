/*
 * Turns the tail of a live segment list into a few wrapped caption lines. The source's row signals
 * and the setters that affect layout lead to `refresh`, which calls `lastLines` and announces the
 * result only if it differs from the lines held. Layout runs backwards, from the newest segment
 * and its last paragraph, until enough lines are found. Each line keeps settled and still-changing
 * words apart, so `styledText` can draw them differently.
 */
#include "caption_overlay_model.h"

#include "domain/paragraphs.h"
#include "presentation/segment_list_model.h"

#include <QTextLayout>
#include <algorithm>

namespace lexavo {

namespace {

QString trimmedStart(const QString &text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

QString trimmedEnd(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

/// A paragraph's lines, laid out the way the overlay draws them.
QList<CaptionLine> paragraphLines(const QString &paragraph, const QString &pending,
                                  const QFont &font, double width) {
    const QString finalText = trimmedStart(paragraph);
    // Pending words lose their leading space only when they open the line. With "Hello" settled
    // and "wor" pending, the text becomes "Hello wor" and `tempStart` is 6.
    const QString tempText = finalText.isEmpty() ? trimmedStart(pending) : pending;
    const QString separator =
        !finalText.isEmpty() && !tempText.isEmpty() ? QStringLiteral(" ") : QString();
    const QString text = finalText + separator + tempText;
    // A blank paragraph yields no lines, so it does not use up one of the few the overlay has.
    if (text.trimmed().isEmpty())
        return {};
    const qsizetype tempStart = finalText.size() + separator.size();

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QFont italic = font;
    italic.setItalic(true);
    QTextCharFormat tempFormat;
    tempFormat.setFont(italic);
    // Only the pending range gets the italic font, whose different letter widths can move a line
    // break.
    layout.setFormats({{int(tempStart), int(text.size() - tempStart), tempFormat}});

    QList<CaptionLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0)
            line.setLineWidth(width);
        else
            line.setNumColumns(int(text.size()));
        const qsizetype start = line.textStart();
        const qsizetype end = start + line.textLength();
        // Clamping handles lines wholly on one side of the border. If "Hello wor" wraps after the
        // space, the first line (0 to 6) splits at 6 and is all settled; the second (6 to 9) also
        // splits at 6 and is all pending.
        const qsizetype split = std::clamp(tempStart, start, end);
        CaptionLine caption{text.mid(start, split - start), text.mid(split, end - split)};
        // A wrapped line keeps the space it broke at; it is not drawn.
        if (caption.tempPart.isEmpty())
            caption.finalPart = trimmedEnd(caption.finalPart);
        else
            caption.tempPart = trimmedEnd(caption.tempPart);
        lines.append(caption);
    }
    layout.endLayout();
    return lines;
}

/// The last `wanted` lines of a segment, or all of them when it has fewer. A long segment is
/// laid out from its last paragraph back, and only as far as the lines it needs, so the cost
/// of a batch stays the same however long one speaker has been talking.
QList<CaptionLine> segmentLines(const TranscriptSegment &segment, qsizetype wanted,
                                const QFont &font, double width) {
    const QString &text = segment.finalText;
    // The list starts with offset 0 even for empty text, so a segment with only pending words
    // still has a paragraph to carry them.
    QList<qsizetype> starts{0};
    for (qsizetype next; (next = paragraphs::next(text, starts.back())) >= 0;)
        starts.append(next);
    QList<CaptionLine> lines;
    // A paragraph is laid out whole, so the result can hold more than `wanted` lines; `lastLines`
    // cuts the surplus.
    for (qsizetype i = starts.size() - 1; i >= 0 && lines.size() < wanted; --i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        // Pending words continue the end of the segment, so they go with its last paragraph alone.
        const QString pending = i + 1 == starts.size() ? segment.tempText : QString();
        lines =
            paragraphLines(text.sliced(starts[i], end - starts[i]), pending, font, width) + lines;
    }
    return lines;
}

} // namespace

QList<CaptionLine> CaptionOverlayModel::lastLines(const SegmentList &segments, int maxLines,
                                                  const QFont &font, double width) {
    QList<CaptionLine> shown;
    // Only the newest segments are laid out: the rest could not reach the overlay anyway.
    for (auto it = segments.crbegin(); it != segments.crend() && shown.size() < maxLines; ++it)
        shown = segmentLines(*it, maxLines - shown.size(), font, width) + shown;
    // With `maxLines` 2, a newest segment of one line and an older paragraph of four make five
    // lines; the first three are dropped.
    if (shown.size() > maxLines)
        shown.remove(0, shown.size() - maxLines);
    return shown;
}

void CaptionOverlayModel::setSource(SegmentListModel *source) {
    if (m_source == source)
        return;
    // Without this the former list would go on triggering refreshes.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // `apply` reports every change through these, row by row.
        const auto changed = [this] { refresh(); };
        connect(m_source, &QAbstractItemModel::rowsInserted, this, changed);
        connect(m_source, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(m_source, &QAbstractItemModel::dataChanged, this, changed);
        connect(m_source, &QAbstractItemModel::modelReset, this, changed);
    }
    emit sourceChanged();
    // This also clears the lines when the new source is null.
    refresh();
}

void CaptionOverlayModel::setMaxLines(int lines) {
    // Clamping comes before the comparison, so asking for 10 while 3 is set changes nothing and
    // emits nothing.
    lines = std::clamp(lines, minimumLines, maximumLines);
    if (m_maxLines == lines)
        return;
    m_maxLines = lines;
    emit layoutChanged();
    refresh();
}

void CaptionOverlayModel::setFont(const QFont &font) {
    if (m_font == font)
        return;
    m_font = font;
    emit layoutChanged();
    refresh();
}

void CaptionOverlayModel::setLineWidth(double width) {
    // `qFuzzyCompare` is unreliable when a value is zero, and zero is the initial width; adding 1
    // to both sides avoids that.
    if (qFuzzyCompare(m_lineWidth + 1, width + 1))
        return;
    m_lineWidth = width;
    emit layoutChanged();
    refresh();
}

void CaptionOverlayModel::setPrimaryColor(const QColor &color) {
    if (m_primary == color)
        return;
    m_primary = color;
    emit layoutChanged();
    emit linesChanged();
}

void CaptionOverlayModel::setSecondaryColor(const QColor &color) {
    if (m_secondary == color)
        return;
    m_secondary = color;
    emit layoutChanged();
    // Colour does not affect wrapping, so no new layout is needed, but `styledText` contains this
    // colour and its readers must fetch it again.
    emit linesChanged();
}

QStringList CaptionOverlayModel::lines() const {
    QStringList texts;
    for (const CaptionLine &line : m_lines)
        texts.append(line.text());
    return texts;
}

QString CaptionOverlayModel::styledText() const {
    QStringList html;
    for (const CaptionLine &line : m_lines) {
        // Escaping keeps characters such as "<" in the captions from being read as markup. Below,
        // both values go into one `arg` call, so a "%1" among the words is not taken for a
        // placeholder.
        QString text = line.finalPart.toHtmlEscaped();
        if (!line.tempPart.isEmpty())
            text += QStringLiteral("<i><font color=\"%1\">%2</font></i>")
                        .arg(m_secondary.name(QColor::HexRgb), line.tempPart.toHtmlEscaped());
        html.append(text);
    }
    return html.join(QStringLiteral("<br>"));
}

void CaptionOverlayModel::refresh() {
    QList<CaptionLine> next = m_source
                                  ? lastLines(m_source->segments(), m_maxLines, m_font, m_lineWidth)
                                  : QList<CaptionLine>();
    // Updates that leave the visible tail as it was stop here, so the view does not redraw for
    // them.
    if (next == m_lines)
        return;
    m_lines = std::move(next);
    emit linesChanged();
}

} // namespace lexavo
