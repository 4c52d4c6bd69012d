#include "history_samples.h"
#include "presentation/history/history_browser.h"
#include "presentation/settings/preference_store.h"
#include "workspace_harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtQuickTest/quicktest.h>

using namespace lexavo;

namespace {

int visibleRows(QQuickItem *list, const QString &name) {
    int rows = 0;
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    for (const QQuickItem *row : content->childItems())
        rows += row->objectName() == name && row->isVisible();
    return rows;
}

// Types ASCII text into whatever has the focus.
void type(QWindow *window, const char *text) {
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// Clicks a button of the confirmation once its card is laid out.
bool answer(WorkspaceHarness &ws, const QString &button) {
    return QTest::qWaitFor([&ws] { return ws.item("historyConfirmation") != nullptr; }, 3000) &&
           QQuickTest::qWaitForPolish(ws.window()) && ws.clickWhenShown(button);
}

} // namespace

// The history pane as a user reaches it: the sidebar's row, the list, a search, a session.
class TstHistoryView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QTemporaryDir m_dir;
    std::unique_ptr<HistoryStore> m_history;
    HistoryStore *m_shown = nullptr; ///< the history the next workspace is given

    HistoryBrowser *openPane(WorkspaceHarness &ws) {
        if (!ws.click("historyRow"))
            return nullptr;
        // Clicks land once the live panes have made way.
        return QTest::qWaitFor([&ws] { return !ws.item("transcriptionPane")->isVisible(); }, 3000)
                   ? ws.viewModel()->history()
                   : nullptr;
    }

private slots:
    void initTestCase() {
        m_history = openSampleHistory(m_dir.filePath("history.sqlite"));
        m_shown = m_history.get();
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20),
                                  [this](SessionServices &s) { s.history = m_shown; });
    }
    void init() { m_store = MemoryPreferenceStore(); }

    void sidebarRowShowsTheListInPlaceOfThePanes() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(openPane(ws));
        QTRY_VERIFY(!ws.item("transcriptionPane")->isVisible());
        QVERIFY(ws.surfaces()->historyOpen());
        QQuickItem *list = ws.item("historySessionList");
        QTRY_COMPARE(visibleRows(list, "historySessionRow"), 3);

        QVERIFY(ws.click("historyRow")); // and back to the live panes
        QTRY_VERIFY(ws.item("historyPane") == nullptr);
        QVERIFY(ws.item("transcriptionPane")->isVisible());

        // Its shortcut opens it with the search field ready for typing.
        QTest::keySequence(ws.window(), QKeySequence(QStringLiteral("Ctrl+F")));
        QTRY_VERIFY(ws.item("historySearch"));
        QTRY_COMPARE(ws.window()->activeFocusItem(), ws.item("historySearch"));
    }

    void openedSessionShowsBothPanesAndRenames() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = openPane(ws);
        QVERIFY(browser);
        QVERIFY(ws.clickWhenShown("historySessionRow")); // the newest: the quarterly review
        QTRY_VERIFY(browser->hasOpenedSession());
        QTRY_VERIFY(ws.item("sessionTitleField"));
        QCOMPARE(ws.text("sessionTitleField"), "Quarterly review");
        QQuickItem *left = ws.item("historyTranscription");
        QQuickItem *right = ws.item("historyTranslation");
        QTRY_VERIFY(visibleRows(left->property("list").value<QQuickItem *>(), "segmentRow") == 5);
        QCOMPARE(visibleRows(right->property("list").value<QQuickItem *>(), "segmentRow"), 5);

        QQuickItem *title = ws.item("sessionTitleField");
        title->forceActiveFocus();
        QTest::keyClick(ws.window(), Qt::Key_A, Qt::ControlModifier);
        type(ws.window(), "Q3 review");
        QTest::keyClick(ws.window(), Qt::Key_Return);
        QCOMPARE(browser->openedTitle(), "Q3 review");
        QVERIFY(ws.click("historyBackButton"));
        QTRY_COMPARE(browser->sessions()->data(browser->sessions()->index(0),
                                               HistorySessionListModel::TitleRole),
                     QVariant("Q3 review"));
        browser->open(browser->sessions()->sessions()[0].info.id);
        browser->rename("Quarterly review");
    }

    void searchMarksTheWordsAndOpensAtTheLine() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = openPane(ws);
        QVERIFY(browser);
        ws.item("historySearch")->forceActiveFocus();
        type(ws.window(), "<b>SLIDE</b>");
        QTRY_VERIFY(ws.item("historyResultRow"));
        // Searched on another thread: the rows of what was typed so far may still be shown.
        // Searched on another thread: the rows of what was typed so far may still be shown,
        // marking a shorter query's words.
        const auto markedWords = [&ws] {
            QStringList marked;
            if (QQuickItem *line = ws.item("resultLine"))
                QMetaObject::invokeMethod(line->property("formatter").value<QObject *>(),
                                          "markedWords", Q_RETURN_ARG(QStringList, marked));
            return marked;
        };
        QTRY_COMPARE(markedWords(), QStringList({"b", "slide", "b"}));
        QCOMPARE(browser->results()->count(), 1);
        // The line is shown as written, tags and all; only the found words are marked.
        auto *document =
            ws.item("resultLine")->property("textDocument").value<QQuickTextDocument *>();
        QCOMPARE(document->textDocument()->toPlainText(),
                 "Can you see the <b>slide</b> & the chart?");

        QVERIFY(QQuickTest::qWaitForPolish(ws.window()));
        QVERIFY(ws.click("historyResultRow"));
        QTRY_VERIFY(ws.item("historyTranscription"));
        auto *list = ws.item("historyTranscription")->property("list").value<QQuickItem *>();
        QTRY_COMPARE(list->property("currentIndex").toInt(), 1); // the call's second line
        QVERIFY(ws.click("historyBackButton"));
        QTRY_VERIFY(ws.item("historyResultRow")); // the results are still there
    }

    // What the chips choose is what "Copy all" copies and the dialog's file receives.
    void copiesAndExportsThroughTheDialog() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = openPane(ws);
        QVERIFY(browser);
        QVERIFY(ws.clickWhenShown("historySessionRow"));
        QVERIFY(ws.clickWhenShown("exportContent1")); // the translation only
        QCOMPARE(browser->exportContent(), 1);
        QGuiApplication::clipboard()->clear();
        QVERIFY(ws.click("copyAllButton"));
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains("Buenos días a todos"));
        QVERIFY(!QGuiApplication::clipboard()->text().contains("Good morning"));

        QVERIFY(ws.click("exportButton"));
        auto *dialog = ws.item("historySessionView")->property("exportDialog").value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(dialog->property("selectedFile").toUrl().fileName().startsWith("Quarterly review"));
        // The desktop's dialog is left alone; its answer is given as the dialog gives it.
        QMetaObject::invokeMethod(dialog, "reject");
        QTemporaryDir out;
        const QString path = out.filePath("review.srt");
        QSignalSpy finished(browser, &HistoryBrowser::exportFinished);
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
        QMetaObject::invokeMethod(dialog, "accepted");
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished[0][1].toString(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString srt = QString::fromUtf8(file.readAll());
        QVERIFY2(srt.startsWith("1\n00:00:01,200 --> "), qPrintable(srt));
        QVERIFY(srt.contains("Buenos días a todos"));
        QVERIFY(!srt.contains("Good morning"));
    }

    // The dialog Qt draws where the desktop offers none: it offers to save, and a whole path
    // typed into it is where the file goes.
    void theExportDialogSavesWhereTheUserTyped_data() {
        QTest::addColumn<QStringList>("typed"); // each followed by Return; %1 is a new folder
        QTest::newRow("a full path") << QStringList{"%1/review.srt"};
        QTest::newRow("a folder, then a name in it") << QStringList{"%1", "review.srt"};
    }

    void theExportDialogSavesWhereTheUserTyped() {
        QFETCH(QStringList, typed);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = openPane(ws);
        QVERIFY(browser);
        QVERIFY(ws.clickWhenShown("historySessionRow"));
        QVERIFY(ws.click("exportButton"));
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = ws.item("fileNameTextField")) && field->isVisible());
        QVERIFY(QQuickTest::qWaitForPolish(ws.window()));
        // It is a save dialog: its own buttons, drawn in the same popup as its name field.
        QQuickItem *dialog = field;
        while (dialog->parentItem() && !dialog->inherits("QQuickPopupItem"))
            dialog = dialog->parentItem();
        QStringList labels;
        QList<QQuickItem *> items{dialog};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            items += item->childItems();
            if (item->inherits("QQuickAbstractButton") && item->isVisible())
                labels << item->property("text").toString();
        }
        QVERIFY2(labels.contains("Save") && !labels.contains("Open"),
                 qPrintable(labels.join(", ")));

        QTemporaryDir out; // not the folder the dialog shows
        QSignalSpy finished(browser, &HistoryBrowser::exportFinished);
        for (const QString &text : typed) {
            field->forceActiveFocus();
            QTest::keyClick(ws.window(), Qt::Key_A, Qt::ControlModifier);
            type(ws.window(), text.arg(out.path()).toUtf8().constData());
            QTest::keyClick(ws.window(), Qt::Key_Return);
        }
        QTRY_COMPARE(finished.size(), 1); // may have come while the keys were typed
        const QString path = out.filePath("review.srt");
        QCOMPARE(finished[0][1].toString(), path);
        QVERIFY(finished[0][0].toBool());
        QVERIFY(QFile::exists(path));
        QTRY_VERIFY(!field->isVisible());
    }

    void deletingAsksFirst() {
        QTemporaryDir dir;
        auto history = openSampleHistory(dir.filePath("history.sqlite"));
        m_shown = history.get();
        const auto restore = qScopeGuard([this] { m_shown = m_history.get(); });
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = openPane(ws);
        QVERIFY(browser);
        QVERIFY(ws.clickWhenShown("historySessionRow"));
        QVERIFY(ws.clickWhenShown("deleteSessionButton"));
        QVERIFY(answer(ws, "cancelDeletionButton"));
        QTRY_VERIFY(!ws.item("historyConfirmation"));
        QVERIFY(browser->hasOpenedSession());

        QVERIFY(ws.click("deleteSessionButton"));
        QVERIFY(answer(ws, "confirmDeletionButton"));
        QTRY_VERIFY(!browser->hasOpenedSession());
        QTRY_COMPARE(browser->sessions()->count(), 2);

        QVERIFY(ws.click("deleteAllHistoryButton"));
        QVERIFY(answer(ws, "confirmDeletionButton"));
        QTRY_COMPARE(browser->sessions()->count(), 0);
        QTRY_VERIFY(ws.item("historyEmptyState")->isVisible());
    }
};

QTEST_MAIN(TstHistoryView)
#include "tst_history_view.moc"
