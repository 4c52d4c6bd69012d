#include "notes_document.h"

#include "presentation/settings/user_settings.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace lexavo {

namespace {

// The characters a text document turns into paragraph breaks when they are inserted.
bool isParagraphBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// A document's text with its paragraph breaks as the line breaks the notes hold.
QString asNotesText(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void breakParagraph(QStringView paragraph, qsizetype offset, QList<qsizetype> &breaks) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    qsizetype pieceStart = 0;
    qsizetype previous = 0; // the last place a line may wrap, or the last break
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        while (at - previous > NotesDocument::runLimit) {
            qsizetype cut = previous + NotesDocument::runLimit;
            if (paragraph[cut].isLowSurrogate())
                --cut;
            breaks.append(offset + cut);
            previous = pieceStart = cut;
        }
        if (at - pieceStart > NotesDocument::paragraphLimit && previous > pieceStart) {
            breaks.append(offset + previous);
            pieceStart = previous;
        }
        previous = at;
    }
}

} // namespace

NotesDocument::NotesDocument(QObject *parent)
    : QObject(parent) {}

QList<qsizetype> NotesDocument::pieceBreaks(QStringView notes) {
    QList<qsizetype> breaks;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= notes.size(); ++i) {
        if (i < notes.size() && !isParagraphBreak(notes[i]))
            continue;
        if (i - start > runLimit)
            breakParagraph(notes.sliced(start, i - start), start, breaks);
        start = i + 1;
    }
    return breaks;
}

void NotesDocument::setEditor(QQuickItem *editor) {
    if (m_editor == editor)
        return;
    disconnect(m_contentsConnection);
    m_editor = editor;
    m_loaded = false;
    if (QTextDocument *text = textDocument()) {
        m_contentsConnection = connect(text, &QTextDocument::contentsChange, this,
                                       [this](int position, int removed, int added) {
                                           if (!m_changing && m_loaded)
                                               applyEdit(position, removed, added);
                                       });
    }
    emit editorChanged();
    loadWhenReady();
}

void NotesDocument::setSettings(UserSettings *settings) {
    if (m_settings == settings)
        return;
    disconnect(m_settingsConnection);
    m_settings = settings;
    m_loaded = false;
    if (m_settings) {
        m_settingsConnection = connect(m_settings, &UserSettings::notepadTextChanged, this,
                                       &NotesDocument::followStoredNotes);
        m_notes = m_settings->notepadText(); // shown as soon as there is room for it
        updateIsEmpty();
    }
    emit settingsChanged();
    loadWhenReady();
}

void NotesDocument::setReady(bool ready) {
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged();
    // The editor's width settles over a layout pass; each width the document is filled at is a
    // full layout of the notes, so fill it once the pass is over.
    QMetaObject::invokeMethod(this, &NotesDocument::loadWhenReady, Qt::QueuedConnection);
}

QTextDocument *NotesDocument::textDocument() const {
    const auto *document =
        m_editor ? m_editor->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    return document ? document->textDocument() : nullptr;
}

void NotesDocument::loadWhenReady() {
    if (m_ready && !m_loaded && textDocument() && m_settings)
        load(m_settings->notepadText());
}

void NotesDocument::followStoredNotes() {
    // Our own edits come back here too; only a change from elsewhere (Clear) is shown.
    if (!m_changing && m_loaded && m_settings && m_settings->notepadText() != m_notes)
        load(m_settings->notepadText());
}

void NotesDocument::load(const QString &notes) {
    m_changing = true;
    m_notes = notes;
    m_pieceBreaks.clear();
    QString shown;
    shown.reserve(notes.size() + notes.size() / runLimit + 1);
    qsizetype from = 0;
    const QList<qsizetype> breaks = pieceBreaks(notes);
    for (qsizetype at : breaks) {
        shown += QStringView(notes).sliced(from, at - from);
        m_pieceBreaks.append(int(shown.size()));
        shown += QLatin1Char('\n');
        from = at;
    }
    shown += QStringView(notes).sliced(from);
    // Through the editor's text rather than edits of its document: only a whole new text
    // lets the editor draw just the paragraphs in view.
    m_editor->setProperty("text", shown);
    // Undoing the load would empty the editor, and so the notes.
    textDocument()->clearUndoRedoStacks();
    m_changing = false;
    if (!std::exchange(m_loaded, true))
        emit loadedChanged();
    updateIsEmpty();
}

void NotesDocument::applyEdit(int position, int removed, int added) {
    QTextDocument *document = textDocument();
    // A change of formats reports its range as removed and added again; the text stays.
    if (removed == added && editChangesNothing(position, added))
        return;
    const auto first = std::lower_bound(m_pieceBreaks.begin(), m_pieceBreaks.end(), position);
    const auto last = std::lower_bound(first, m_pieceBreaks.end(), position + removed);
    const qsizetype before = first - m_pieceBreaks.begin();
    const qsizetype removedBreaks = last - first;
    const qsizetype tail = m_pieceBreaks.end() - last;
    // Breaks the editor added and the user removed (joining two pieces) leave the notes as
    // they are. A break typed in their place, or brought back by undo, is the user's own.
    m_pieceBreaks.erase(first, last);
    for (qsizetype i = m_pieceBreaks.size() - tail; i < m_pieceBreaks.size(); ++i)
        m_pieceBreaks[i] += added - removed;

    const int end = std::min(position + added, document->characterCount() - 1);
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const qsizetype at = position - before;
    const qsizetype cut = std::min(removed - removedBreaks, m_notes.size() - at);
    m_notes.replace(at, cut, asNotesText(cursor.selectedText()));
    // Should the document ever report a change these sums do not cover, read the notes whole.
    if (m_notes.size() + m_pieceBreaks.size() + 1 != document->characterCount())
        m_notes = notesFromDocument();
    store();
}

bool NotesDocument::editChangesNothing(int position, int length) const {
    QTextCursor cursor(textDocument());
    cursor.setPosition(position);
    cursor.setPosition(std::min(position + length, textDocument()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    const QString shown = cursor.selectedText();
    const auto firstBreak = std::lower_bound(m_pieceBreaks.begin(), m_pieceBreaks.end(), position) -
                            m_pieceBreaks.begin();
    qsizetype next = firstBreak;
    qsizetype at = position - firstBreak;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (next < m_pieceBreaks.size() && m_pieceBreaks[next] == position + i) {
            if (shown[i] != QChar::ParagraphSeparator)
                return false;
            ++next;
            continue;
        }
        if (at >= m_notes.size())
            return false;
        const QChar stored = m_notes[at++];
        if (shown[i] != stored &&
            !(isParagraphBreak(stored) && shown[i] == QChar::ParagraphSeparator))
            return false;
    }
    return true;
}

QString NotesDocument::notesFromDocument() const {
    QString notes;
    for (QTextBlock block = textDocument()->begin(); block.isValid(); block = block.next()) {
        notes += block.text();
        const int separator = block.position() + block.length() - 1;
        if (block.next().isValid() &&
            !std::binary_search(m_pieceBreaks.begin(), m_pieceBreaks.end(), separator))
            notes += QLatin1Char('\n');
    }
    return notes;
}

void NotesDocument::store() {
    if (!m_settings)
        return;
    m_changing = true;
    m_settings->setNotepadText(m_notes);
    m_changing = false;
    updateIsEmpty();
}

void NotesDocument::updateIsEmpty() {
    if (m_isEmpty == m_notes.isEmpty())
        return;
    m_isEmpty = m_notes.isEmpty();
    emit isEmptyChanged();
}

} // namespace lexavo
