#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class QTextDocument;

namespace lexavo {

class UserSettings;

/// Keeps the notes editor's text document and the stored notes in step, one edit at a time,
/// so that a keystroke costs the same in long notes as in short ones.
///
/// Qt lays out and draws each paragraph of a document whole, at a cost that grows with the
/// square of its lines; notes holding one very long run of text would take minutes to show.
/// The editor therefore shows a paragraph longer than a few screens as several paragraphs:
/// it starts a new one after every `runLimit` characters that offer no place to wrap, and
/// after about `paragraphLimit` characters otherwise. These breaks exist only in the editor;
/// the stored notes never see them. Ordinary notes have none.
class NotesDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/settings/user_settings.h")
    /// The TextEdit (or TextArea) showing the notes.
    Q_PROPERTY(QQuickItem *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(
        lexavo::UserSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    /// Set once the editor has its width: filled earlier, the document would first be laid out
    /// one character per line.
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    /// The notes are in the editor; until then typing would be overwritten.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    static constexpr qsizetype runLimit = 1000;
    static constexpr qsizetype paragraphLimit = 32 * 1024;

    explicit NotesDocument(QObject *parent = nullptr);

    QQuickItem *editor() const { return m_editor; }
    void setEditor(QQuickItem *editor);
    UserSettings *settings() const { return m_settings; }
    void setSettings(UserSettings *settings);
    bool ready() const { return m_ready; }
    void setReady(bool ready);
    bool loaded() const { return m_loaded; }
    bool isEmpty() const { return m_isEmpty; }

    /// Positions in `notes` before which the editor starts a paragraph the notes do not have.
    static QList<qsizetype> pieceBreaks(QStringView notes);

signals:
    void editorChanged();
    void settingsChanged();
    void readyChanged();
    void loadedChanged();
    void isEmptyChanged();

private:
    QTextDocument *textDocument() const;
    void loadWhenReady();
    void load(const QString &notes);
    void followStoredNotes();
    void applyEdit(int position, int removed, int added);
    bool editChangesNothing(int position, int length) const;
    QString notesFromDocument() const;
    void store();
    void updateIsEmpty();

    QPointer<QQuickItem> m_editor;
    QPointer<UserSettings> m_settings;
    QMetaObject::Connection m_contentsConnection;
    QMetaObject::Connection m_settingsConnection;
    QString m_notes;
    /// Document positions of the paragraph breaks the editor added, ascending.
    QList<int> m_pieceBreaks;
    bool m_ready = false;
    bool m_loaded = false;
    bool m_isEmpty = true;
    bool m_changing = false; ///< the document or the settings change at our own hand
};

} // namespace lexavo
