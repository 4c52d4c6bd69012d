#include "segment_text_builder.h"

#include "domain/paragraphs.h"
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

// Recogniser tokens carry their own leading space and folded segments may leave one at the
// end, so spaces meet in pairs; the reader sees one. A paragraph drops the space it opens with.
QString displayed(QStringView text, bool opensParagraph) {
    QString out;
    out.reserve(text.size());
    bool space = opensParagraph;
    for (QChar c : text) {
        if (c.isSpace()) {
            if (!space)
                out += u' ';
            space = true;
            continue;
        }
        out += c;
        space = false;
    }
    return out;
}

qsizetype length(const SegmentTextBuilder::Block &block) {
    qsizetype n = 0;
    for (const SegmentTextBuilder::Run &run : block)
        n += run.text.size();
    return n;
}

qsizetype commonPrefix(QStringView a, QStringView b) {
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

struct Formats {
    QTextBlockFormat block;
    QTextCharFormat label;
    QTextCharFormat body;
    QTextCharFormat pending;

    explicit Formats(const SegmentParagraph &p) {
        // Alignment is the text view's: it depends on how wide the column is.
        block.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
        block.setTextIndent(0);
        block.setIndent(0);
        label = charFormat(Theme::plexFont(labelSize, QFont::DemiBold),
                           Theme::legible(Theme::speakerColor(p.speaker), p.ground));
        body = charFormat(Theme::plexFont(p.fontSize), p.primary);
        pending = charFormat(Theme::plexFont(p.fontSize, QFont::Normal, true), p.secondary);
    }
    const QTextCharFormat &of(SegmentTextBuilder::Style style) const {
        switch (style) {
        case SegmentTextBuilder::Style::Label:
            return label;
        case SegmentTextBuilder::Style::Pending:
            return pending;
        case SegmentTextBuilder::Style::Body:
            break;
        }
        return body;
    }
};

// Inserts `blocks` from block `first`, run `run`, character `skip` on; the first of them
// continues the cursor's block when `continueBlock`, the others open blocks of their own.
void insertBlocks(QTextCursor &cursor, const QList<SegmentTextBuilder::Block> &blocks,
                  qsizetype first, qsizetype run, qsizetype skip, bool continueBlock,
                  const Formats &formats) {
    for (qsizetype b = first; b < blocks.size(); ++b) {
        if (b > first || !continueBlock)
            cursor.insertBlock(formats.block, formats.body);
        for (qsizetype r = b == first ? run : 0; r < blocks[b].size(); ++r) {
            const SegmentTextBuilder::Run &piece = blocks[b][r];
            const QString text = b == first && r == run
                                     ? piece.text.sliced(qMin(skip, piece.text.size()))
                                     : piece.text;
            if (!text.isEmpty())
                cursor.insertText(text, formats.of(piece.style));
        }
    }
}

} // namespace

QString SegmentTextBuilder::label(qint64 speaker) {
    return QStringLiteral("S%1  ").arg(speaker);
}

bool SegmentTextBuilder::justifies(double width, double fontSize) {
    // About 60 characters of running text: enough words a line that a long one wrapping to
    // the next line costs each gap little.
    return fontSize > 0 && width >= 30 * fontSize;
}

void SegmentTextBuilder::build(QTextDocument &document, const SegmentParagraph &paragraph) {
    SegmentTextBuilder builder;
    builder.update(document, paragraph);
}

void SegmentTextBuilder::refreshFinalBlocks(const QString &finalText) {
    // Final text only grows, and where a paragraph ends depends only on the text before it:
    // the paragraphs found so far stay, and the search goes on from the last one.
    if (m_starts.isEmpty() || !finalText.startsWith(m_final)) {
        m_starts = {0};
        m_finalBlocks.clear();
    }
    m_final = finalText;
    for (qsizetype next; (next = paragraphs::next(finalText, m_starts.back())) >= 0;) {
        const qsizetype from = m_starts.back();
        m_finalBlocks.append(displayed(QStringView(finalText).sliced(from, next - from), true));
        m_starts.append(next);
    }
}

QList<SegmentTextBuilder::Block> SegmentTextBuilder::blocksFor(const SegmentParagraph &p) {
    refreshFinalBlocks(p.finalText);
    QList<Block> blocks;
    blocks.reserve(m_finalBlocks.size() + 1);
    for (const QString &text : std::as_const(m_finalBlocks))
        blocks.append(Block{Run{text, Style::Body}});
    blocks.append(Block());

    const QString last = displayed(QStringView(p.finalText).sliced(m_starts.back()), true);
    const bool lastEndsInSpace = last.endsWith(u' ');
    QString pending = displayed(p.tempText, last.isEmpty() || lastEndsInSpace);
    Block &tail = blocks.back();
    if (!last.isEmpty())
        tail.append(Run{last, Style::Body});
    if (!last.isEmpty() && !lastEndsInSpace && !pending.isEmpty() && !pending.startsWith(u' '))
        tail.back().text += u' ';
    if (!pending.isEmpty())
        tail.append(Run{pending, Style::Pending});
    blocks.front().prepend(Run{label(p.speaker), Style::Label});
    return blocks;
}

QString SegmentTextBuilder::plainText() const {
    QString text;
    for (const Block &block : m_shown) {
        if (!text.isEmpty())
            text += u'\n';
        for (const Run &run : block)
            text += run.text;
    }
    return text;
}

bool SegmentTextBuilder::update(QTextDocument &document, const SegmentParagraph &paragraph) {
    const Look look{paragraph.speaker, paragraph.fontSize, paragraph.primary, paragraph.secondary,
                    paragraph.ground};
    // Anything but our own edits since the last update (a text view resetting its document,
    // another look) makes what we know of the document worthless: start again.
    const bool fresh =
        m_document != &document || m_revision != document.revision() || !(look == m_look);
    QList<Block> next = blocksFor(paragraph);
    if (!fresh && next == m_shown)
        return false;

    const Formats formats(paragraph);
    QTextCursor cursor(&document);
    if (fresh) {
        // Each replaced text would otherwise stay on the undo stack of a view nobody edits.
        document.setUndoRedoEnabled(false);
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockFormat(formats.block);
        insertBlocks(cursor, next, 0, 0, 0, true, formats);
    } else {
        qsizetype block = 0;
        qsizetype position = 0;
        while (block < m_shown.size() && block < next.size() && m_shown[block] == next[block]) {
            position += length(next[block]) + 1;
            ++block;
        }
        if (block < m_shown.size() && block < next.size()) {
            const Block &was = m_shown[block];
            const Block &now = next[block];
            qsizetype run = 0;
            qsizetype skip = 0;
            for (; run < was.size() && run < now.size() && was[run].style == now[run].style;
                 ++run) {
                skip = commonPrefix(was[run].text, now[run].text);
                position += skip;
                if (skip < was[run].text.size() || skip < now[run].text.size())
                    break;
                skip = 0;
            }
            cursor.setPosition(int(position));
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            insertBlocks(cursor, next, block, run, skip, true, formats);
        } else if (block < m_shown.size()) {
            // Fewer paragraphs than before: cut from the end of the last one that stays.
            cursor.setPosition(int(position - 1));
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            cursor.movePosition(QTextCursor::End);
            insertBlocks(cursor, next, block, 0, 0, false, formats);
        }
    }
    m_document = &document;
    m_revision = document.revision();
    m_look = look;
    m_shown = std::move(next);
    return true;
}

} // namespace lexavo
