#include "highlight_text_formatter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace lexavo {

void HighlightTextFormatter::setTextDocument(QQuickTextDocument *document) {
    m_document = document;
    rebuild();
}

void HighlightTextFormatter::setText(const QString &text) {
    m_text = text;
    rebuild();
}

void HighlightTextFormatter::setHighlights(const QVariantList &highlights) {
    m_highlights = highlights;
    rebuild();
}

void HighlightTextFormatter::setColor(const QColor &color) {
    m_color = color;
    rebuild();
}

void HighlightTextFormatter::setMarkColor(const QColor &color) {
    m_markColor = color;
    rebuild();
}

void HighlightTextFormatter::rebuild() {
    emit changed();
    if (!m_document || !m_document->textDocument())
        return;
    QTextDocument &document = *m_document->textDocument();
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setForeground(m_color);
    QTextCharFormat marked = plain;
    marked.setBackground(m_markColor);
    marked.setFontWeight(QFont::DemiBold);
    int at = 0;
    for (const QVariant &entry : std::as_const(m_highlights)) {
        const QVariantMap span = entry.toMap();
        const int start =
            qBound(at, span.value(QStringLiteral("start")).toInt(), int(m_text.size()));
        const int end =
            qBound(start, start + span.value(QStringLiteral("length")).toInt(), int(m_text.size()));
        cursor.insertText(m_text.mid(at, start - at), plain);
        cursor.insertText(m_text.mid(start, end - start), marked);
        at = end;
    }
    cursor.insertText(m_text.mid(at), plain);
}

QStringList HighlightTextFormatter::markedWords() const {
    QStringList words;
    if (!m_document || !m_document->textDocument())
        return words;
    for (QTextBlock block = m_document->textDocument()->begin(); block.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().background().style() != Qt::NoBrush)
                words.append(it.fragment().text());
        }
    }
    return words;
}

} // namespace lexavo
