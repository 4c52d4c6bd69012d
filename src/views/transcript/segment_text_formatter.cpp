#include "segment_text_formatter.h"

#include <QQuickItem>
#include <QTextDocument>

namespace lexavo {

namespace {

// The size from which Qt's text view draws only what is in view when given its text whole.
constexpr int largeText = 10000;

} // namespace

template<typename T> void SegmentTextFormatter::assign(T &field, const T &value) {
    if (field == value)
        return;
    field = value;
    emit paragraphChanged();
    refresh();
}

void SegmentTextFormatter::setTextDocument(QQuickTextDocument *document) {
    if (m_document == document)
        return;
    m_document = document;
    emit textDocumentChanged();
    refresh();
}

void SegmentTextFormatter::setSpeaker(qint64 speaker) {
    assign(m_paragraph.speaker, speaker);
}
void SegmentTextFormatter::setFinalText(const QString &text) {
    assign(m_paragraph.finalText, text);
}
void SegmentTextFormatter::setTempText(const QString &text) {
    assign(m_paragraph.tempText, text);
}
void SegmentTextFormatter::setFontSize(double size) {
    const bool wasJustified = justified();
    assign(m_paragraph.fontSize, size);
    if (justified() != wasJustified)
        emit justifiedChanged();
}
void SegmentTextFormatter::setPrimaryColor(const QColor &color) {
    assign(m_paragraph.primary, color);
}
void SegmentTextFormatter::setSecondaryColor(const QColor &color) {
    assign(m_paragraph.secondary, color);
}
void SegmentTextFormatter::setGroundColor(const QColor &color) {
    assign(m_paragraph.ground, color);
}

void SegmentTextFormatter::setLineWidth(double width) {
    if (qFuzzyCompare(m_lineWidth, width))
        return;
    const bool wasJustified = justified();
    m_lineWidth = width;
    emit lineWidthChanged();
    if (justified() != wasJustified)
        emit justifiedChanged();
}

bool SegmentTextFormatter::justified() const {
    return SegmentTextBuilder::justifies(m_lineWidth, m_paragraph.fontSize);
}

void SegmentTextFormatter::componentComplete() {
    m_complete = true;
    refresh();
}

void SegmentTextFormatter::refresh() {
    // Bindings assign the fields one by one while the delegate is created; build once after.
    if (!m_complete || !m_document || !m_document->textDocument())
        return;
    if (m_builder.update(*m_document->textDocument(), m_paragraph)) {
        // Qt's text view builds scene nodes only for the lines in view once its text is
        // large, but decides so only when its text property is set, never for a document
        // edited in place: without the flag, every frame rebuilt the nodes of the whole
        // segment, and a lecture's batch cost grew with its length.
        if (auto *view = qobject_cast<QQuickItem *>(m_document->parent()))
            view->setFlag(QQuickItem::ItemObservesViewport,
                          m_document->textDocument()->characterCount() > largeText);
        ++m_replacements;
        emit replacementsChanged();
    }
}

} // namespace lexavo
