#include "segment_text_builder.h"

#include "views/theme.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace lexavo {

namespace {

constexpr double lineSpacing = 2;
constexpr double labelSize = 12;

QTextCharFormat charFormat(const QFont &font, const QColor &color) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(color);
    return format;
}

QString trimmedStart(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

QString SegmentTextBuilder::label(qint64 speaker) {
    return QStringLiteral("S%1  ").arg(speaker);
}

void SegmentTextBuilder::build(QTextDocument &document, const SegmentParagraph &p) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();

    QTextBlockFormat block;
    block.setAlignment(Qt::AlignJustify);
    block.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
    block.setTextIndent(0);
    block.setIndent(0);
    cursor.setBlockFormat(block);

    const QTextCharFormat body = charFormat(Theme::plexFont(p.fontSize), p.primary);
    const QTextCharFormat italic =
        charFormat(Theme::plexFont(p.fontSize, QFont::Normal, true), p.secondary);
    cursor.insertText(label(p.speaker), charFormat(Theme::plexFont(labelSize, QFont::DemiBold),
                                                   Theme::speakerColor(p.speaker)));

    // Recogniser tokens carry their leading space; the text that opens the paragraph drops it.
    const QString finalText = trimmedStart(p.finalText);
    if (!finalText.isEmpty())
        cursor.insertText(finalText, body);
    const QString tempText = finalText.isEmpty() ? trimmedStart(p.tempText) : p.tempText;
    if (!tempText.isEmpty()) {
        if (!finalText.isEmpty())
            cursor.insertText(QStringLiteral(" "), body);
        cursor.insertText(tempText, italic);
    }
}

bool SegmentTextBuilder::sameContent(const QTextDocument &a, const QTextDocument &b) {
    if (a.blockCount() != b.blockCount() || a.characterCount() != b.characterCount())
        return false;
    for (QTextBlock ba = a.begin(), bb = b.begin(); ba.isValid() && bb.isValid();
         ba = ba.next(), bb = bb.next()) {
        if (ba.blockFormat() != bb.blockFormat())
            return false;
        QTextBlock::iterator ia = ba.begin();
        QTextBlock::iterator ib = bb.begin();
        for (; !ia.atEnd() && !ib.atEnd(); ++ia, ++ib) {
            const QTextFragment fa = ia.fragment();
            const QTextFragment fb = ib.fragment();
            if (fa.text() != fb.text() || fa.charFormat() != fb.charFormat())
                return false;
        }
        if (ia.atEnd() != ib.atEnd())
            return false;
    }
    return true;
}

bool SegmentTextBuilder::update(QTextDocument &target, const SegmentParagraph &paragraph) {
    QTextDocument next;
    build(next, paragraph);
    if (sameContent(target, next))
        return false;
    build(target, paragraph);
    return true;
}

} // namespace lexavo
