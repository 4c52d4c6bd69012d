#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "views/notes/notes_document.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

using namespace lexavo;

namespace {

const QString run = QString(1500, QLatin1Char('A')); // shown as 1000 + break + 500

class Editor {
public:
    explicit Editor(UserSettings *settings) {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine,
                                QUrl::fromLocalFile(qEnvironmentVariable("LEXAVO_TEST_DATA") +
                                                    QStringLiteral("/notes_editor.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errors();
            return;
        }
        editor = m_window->findChild<QQuickItem *>(QStringLiteral("editor"));
        notes = m_window->findChild<NotesDocument *>(QStringLiteral("notes"));
        notes->setSettings(settings);
        if (!QTest::qWaitForWindowExposed(m_window.get()) ||
            !QTest::qWaitFor([this] { return notes->loaded(); }))
            m_window.reset();
        else
            editor->forceActiveFocus();
    }
    bool isReady() const { return bool(m_window); }
    QQuickWindow *window() const { return m_window.get(); }
    QString shown() const { return editor->property("text").toString(); }

    QQuickItem *editor = nullptr;
    NotesDocument *notes = nullptr;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace

class TestNotesDocument : public QObject {
    Q_OBJECT

private slots:
    // Only paragraphs far longer than a screen are shown in pieces; ordinary notes never are.
    void pieceBreaks_data() {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QList<qsizetype>>("breaks");
        const QString words = QStringLiteral("word ").repeated(7000); // 35,000 characters
        QTest::newRow("ordinary notes")
            << QStringLiteral("Dose 5 mg\nnext\r\npatient") << QList<qsizetype>{};
        QTest::newRow("a run of exactly the limit")
            << QString(1000, QLatin1Char('x')) << QList<qsizetype>{};
        QTest::newRow("one long run")
            << QString(2500, QLatin1Char('x')) << QList<qsizetype>{1000, 2000};
        QTest::newRow("a run after a line break")
            << QStringLiteral("ab\n") + QString(1001, QLatin1Char('x')) << QList<qsizetype>{1003};
        // A letter outside the basic plane straddling the 1000th unit is not cut in two.
        QTest::newRow("a pair of surrogates at the cut")
            << QString(999, QLatin1Char('x')) + QStringLiteral("\U00010400") +
                   QString(500, QLatin1Char('x'))
            << QList<qsizetype>{999};
        QTest::newRow("a long run inside words")
            << QStringLiteral("two words ") + QString(1200, QLatin1Char('x')) +
                   QStringLiteral(" end")
            << QList<qsizetype>{1010};
        QTest::newRow("a very long paragraph of words")
            << words << QList<qsizetype>{32765}; // the last word that fits the limit
        // Ideographs may wrap between any two of them: no run, however long the paragraph.
        QTest::newRow("Chinese") << QString(3000, QChar(0x4e2d)) << QList<qsizetype>{};
    }
    void pieceBreaks() {
        QFETCH(QString, notes);
        QFETCH(QList<qsizetype>, breaks);
        QCOMPARE(NotesDocument::pieceBreaks(notes), breaks);
    }

    // Every edit in the editor reaches the stored notes, and the editor's own paragraph breaks
    // never do. Positions are the editor's.
    void editsKeepTheNotesInStep_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // a selection when it differs from `from`
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("notes");
        const QString a = QStringLiteral("A");
        QTest::newRow("typing in a piece")
            << run << 10 << 10 << "b" << a.repeated(10) + "b" + a.repeated(1490);
        QTest::newRow("typing where a piece starts")
            << run << 1001 << 1001 << "b" << a.repeated(1000) + "b" + a.repeated(500);
        QTest::newRow("a line break where a piece starts")
            << run << 1001 << 1001 << "\n"
            << a.repeated(1000) + "\n" + a.repeated(500);
        // The first backspace joins the two pieces, which the notes never held apart.
        QTest::newRow("backspace joining two pieces") << run << 1001 << 1001 << "\b" << run;
        QTest::newRow("two backspaces") << run << 1001 << 1001 << "\b\b" << a.repeated(1499);
        QTest::newRow("typing over a selection across pieces")
            << run << 995 << 1006 << "x" << a.repeated(995) + "x" + a.repeated(495);
        QTest::newRow("what is not typed stays as stored")
            << QStringLiteral("a\u00a0b\rc\u2028d") << 7 << 7 << "!"
            << QStringLiteral("a\u00a0b\rc\u2028d!");
        QTest::newRow("deleting everything") << run << 0 << 1501 << "\b" << QString();
    }
    void editsKeepTheNotesInStep() {
        QFETCH(QString, stored);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, keys);
        QFETCH(QString, notes);
        MemoryPreferenceStore store;
        store.setText(setting::notepadText.key(), stored);
        UserSettings settings(store);
        Editor editor(&settings);
        QVERIFY(editor.isReady());
        QMetaObject::invokeMethod(editor.editor, "select", Q_ARG(int, from), Q_ARG(int, to));
        for (QChar key : keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(editor.window(), Qt::Key_Backspace);
            else if (key == QLatin1Char('\n'))
                QTest::keyClick(editor.window(), Qt::Key_Return);
            else
                QTest::keyClick(editor.window(), key.toLatin1());
        }
        QCOMPARE(settings.notepadText(), notes);
        QCOMPARE(store.value(setting::notepadText.key()).toString(), notes);
        QCOMPARE(editor.notes->isEmpty(), notes.isEmpty());
    }

    // Undo walks the notes back with the editor; loading itself cannot be undone.
    void undoFollowsTheEditor() {
        MemoryPreferenceStore store;
        store.setText(setting::notepadText.key(), run);
        UserSettings settings(store);
        Editor editor(&settings);
        QVERIFY(editor.isReady());
        editor.editor->setProperty("cursorPosition", 1501);
        for (char c : {'t', 'a', 'i', 'l'})
            QTest::keyClick(editor.window(), c);
        QCOMPARE(settings.notepadText(), run + "tail");
        for (int i = 0; i < 5; ++i)
            QMetaObject::invokeMethod(editor.editor, "undo");
        QCOMPARE(settings.notepadText(), run);
    }

    // Notes changed elsewhere (the pane's Clear button) are shown; the editor waits for its width
    // before it shows anything, and cannot be typed into before.
    void storedChangesAreShown() {
        MemoryPreferenceStore store;
        store.setText(setting::notepadText.key(), QStringLiteral("old notes"));
        UserSettings settings(store);
        Editor editor(&settings);
        QVERIFY(editor.isReady());
        QCOMPARE(editor.shown(), QStringLiteral("old notes"));
        settings.setNotepadText(run);
        QCOMPARE(editor.shown(), run.left(1000) + QLatin1Char('\n') + run.mid(1000));
        settings.setNotepadText(QString());
        QCOMPARE(editor.shown(), QString());
        QVERIFY(editor.notes->isEmpty());

        NotesDocument early;
        early.setSettings(&settings);
        QVERIFY(!early.loaded());
    }
};

QTEST_MAIN(TestNotesDocument)
#include "tst_notes_document.moc"
