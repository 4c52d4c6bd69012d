/*
 * Drives the whole workspace window through WorkspaceHarness with simulated mouse and key events,
 * then reads the result from item properties, the view model and the preference store.
 * initTestCase hands the address of m_store to the harness once, and init empties that store
 * before each test. A test that needs stored settings therefore writes them before it constructs
 * its harness. Effects that must be immediate are checked with QCOMPARE or QVERIFY, while those
 * that wait for an animation, a layout pass or a delegate are polled with the QTRY macros.
 */
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/settings/workspace_layout_settings.h"
#include "token_builders.h"
#include "workspace_harness.h"

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

using namespace lexavo;

namespace {

// Scene coordinates are what the QTest mouse functions expect for a window, so the result can be
// passed to them directly. It holds for the item's present place only and must be taken again
// after the item moves.
QPoint centreOf(const QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A drag in small steps, so pointer handlers see the threshold crossed as a user would.
void drag(QQuickWindow *window, QPoint from, QPoint by, bool release = true) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const int steps = 8;
    // Multiplying before dividing makes the last step land exactly on from + by. A drag of {10, 0}
    // visits 1, 3, 4, 5, 6, 8, 9 and 10, each rounded to a whole pixel.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, from + by * i / steps);
    if (release)
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + by);
}

// The index counts the visible rows that exist now, from the top down, not the rows of the model:
// a list view creates delegates only around its visible part. An index past the end gives null,
// which callers use to wait for a row or to stop a loop.
QQuickItem *rowAt(QObject *list, int index) {
    QList<QQuickItem *> rows;
    // Delegates are visual children of the content item, not QObject children of the list.
    const auto *content = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : content->childItems())
        if (row->objectName() == QStringLiteral("segmentRow") && row->isVisible())
            rows.append(row);
    // The order of childItems need not match the order on screen, so rows are sorted by their
    // vertical position. This is what lets a test see the reversal after the sort toggle.
    std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    return index < rows.size() ? rows.at(index) : nullptr;
}

// Accepts null so that it can be chained onto rowAt while the row does not exist yet.
QObject *paragraphOf(QQuickItem *row) {
    return row ? row->findChild<QObject *>(QStringLiteral("paragraph")) : nullptr;
}

QString paragraphText(QQuickItem *row) {
    // Returning a marker instead of failing lets QTRY_COMPARE keep polling until the row appears,
    // and makes a timeout easy to read in the log.
    if (!paragraphOf(row))
        return QStringLiteral("<no row>");
    // Reads the text from the document itself, so it includes the speaker label in front, as in
    // "S1  first".
    auto *doc = paragraphOf(row)->property("textDocument").value<QQuickTextDocument *>();
    return doc->textDocument()->toPlainText();
}

// An attached name such as "Layout.minimumWidth" is resolved through the imports of the item's QML
// context, which is why the context is passed along. A name that does not resolve gives an invalid
// QVariant, which reads as 0 or as an empty string.
QVariant attached(QQuickItem *item, const char *name) {
    return QQmlProperty(item, QLatin1String(name), qmlContext(item)).read();
}

} // namespace

class TstWorkspaceView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;

    // Assigns into the existing object rather than replacing it, because the harness was given its
    // address in initTestCase.
    void resetStore() { m_store = MemoryPreferenceStore(); }

private slots:
    void initTestCase() { WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20)); }
    // Qt Test calls this before each test function and again for each data row, so no test sees
    // settings left by another.
    void init() { resetStore(); }

    void compactThreshold_data() {
        QTest::addColumn<int>("mainWidth");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("transcriptionMinimum");
        QTest::addColumn<int>("translationMinimum");
        // The two widths lie one pixel apart on either side of the compact limit, and both panes'
        // minimums change with it.
        QTest::newRow("979") << 979 << true << 360 << 340;
        QTest::newRow("980") << 980 << false << 430 << 410;
    }
    void compactThreshold() {
        QFETCH(int, mainWidth);
        QFETCH(bool, compact);
        WorkspaceHarness ws({mainWidth + 276, 800}); // the sidebar takes 276
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // Confirms the sidebar width assumed above before anything else relies on it: a window of
        // 1255 leaves 979, one of 1256 leaves 980.
        QCOMPARE(ws.item(QStringLiteral("mainArea"))->width(), qreal(mainWidth));
        QCOMPARE(ws.content()->property("compact").toBool(), compact);
        QFETCH(int, transcriptionMinimum);
        QFETCH(int, translationMinimum);
        QCOMPARE(
            attached(ws.item(QStringLiteral("transcriptionPane")), "Layout.minimumWidth").toInt(),
            transcriptionMinimum);
        QCOMPARE(ws.item(QStringLiteral("translationPane"))->property("fullMinimum").toInt(),
                 translationMinimum);
    }

    void notesPaneMovesFromItsStoredOffset() {
        // Has to come before the harness is built, since the layout reads its stored offsets when
        // it is constructed.
        m_store.setValue(setting::notesOffsetX.key(), 100);
        m_store.setValue(setting::notesOffsetY.key(), 200);
        m_store.setValue(setting::showNotepad.key(), true);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        auto *layout = ws.content()->property("layout").value<WorkspaceLayoutSettings *>();
        QQuickItem *pane = nullptr;
        QTRY_VERIFY((pane = ws.item(QStringLiteral("notesPane"))) != nullptr);
        // Waits for the fade to finish, so that position and drags are tested on a settled pane.
        QTRY_COMPARE(pane->opacity(), 1.0);
        // Anchored 34 from the right and 16 below the top, shifted by the offset.
        const QQuickItem *main = ws.item(QStringLiteral("mainArea"));
        // Compares the top right corners. With an offset of 100 the pane's right edge lies 66
        // beyond that of the main area, and its top is 216 below the main area's top.
        QCOMPARE(pane->mapToScene({pane->width(), 0}),
                 main->mapToScene({main->width() - 34 + 100, 16.0 + 200}));

        // The point lies 40 in and 40 down from the pane's top left corner. It serves for two
        // drags, because the first one must leave the pane where it is.
        const QPoint grip = pane->mapToScene(QPointF(40, 40)).toPoint();
        drag(ws.window(), grip, {6, 0}); // under the threshold: stays
        QCOMPARE(layout->notesOffsetX(), 100.0);
        drag(ws.window(), grip, {10, 0});
        // The full 10 pixels count once the threshold is crossed, not just the part beyond it.
        QCOMPARE(layout->notesOffsetX(), 110.0);
        QCOMPARE(layout->notesOffsetY(), 200.0);
        QCOMPARE(m_store.value(setting::notesOffsetX.key()).toDouble(), 110.0);
        // The next gesture continues from there.
        drag(ws.window(), pane->mapToScene(QPointF(40, 40)).toPoint(), {0, 20});
        // The grip was worked out afresh for this drag because the pane had moved by 10. The
        // vertical offset goes from 200 to 220 and the horizontal one keeps its 110.
        QCOMPARE(QPointF(layout->notesOffsetX(), layout->notesOffsetY()), QPointF(110, 220));
    }

    void notesPaneFadesInAndOut() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        UserSettings *settings = ws.viewModel()->settings();
        settings->setShowNotepad(true);
        QQuickItem *pane = ws.item(QStringLiteral("notesPane")); // created at once
        QVERIFY(pane);
        // Attached before the event loop runs again, so no step of the fade is missed and the
        // opacity still reads 0 on the next line.
        QSignalSpy fading(pane, &QQuickItem::opacityChanged);
        QCOMPARE(pane->opacity(), 0.0);
        QTRY_COMPARE(pane->opacity(), 1.0);
        QVERIFY(fading.count() > 2); // in steps, not at once
        settings->setShowNotepad(false);
        // The item is looked up by name on each poll. The pointer taken earlier must not be used
        // from here on, as the pane has been removed.
        QTRY_VERIFY(!ws.item(QStringLiteral("notesPane"))); // gone once faded out
    }

    void notesPaneResizeStopsAtItsFloor() {
        m_store.setValue(setting::showNotepad.key(), true);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        auto *layout = ws.content()->property("layout").value<WorkspaceLayoutSettings *>();
        QQuickItem *handle = nullptr;
        QTRY_VERIFY((handle = ws.item(QStringLiteral("resizeHandle"))) != nullptr);
        // Asks for 360 - 300 = 60 by 440 - 300 = 140, both below the floor of 300 by 260.
        drag(ws.window(), centreOf(handle), {-300, -300});
        // The handle wins over the pane: the pane did not move.
        QCOMPARE(QPointF(layout->notesOffsetX(), layout->notesOffsetY()), QPointF(-42, 78));
        QCOMPARE(QSizeF(layout->notesSizeWidth(), layout->notesSizeHeight()), QSizeF(300, 260));
        QCOMPARE(ws.item(QStringLiteral("notesPane"))->width(), 300.0);
        // The handle's centre is read again because it may have moved with the resize. The drag
        // counts from the floored size: 300 + 40 = 340 and 260 + 25 = 285.
        drag(ws.window(), centreOf(handle), {40, 25});
        QCOMPARE(QSizeF(layout->notesSizeWidth(), layout->notesSizeHeight()), QSizeF(340, 285));
    }

    void sortToggleReversesBothPanes() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        // Each batch carries a token and its translation for the same speaker, so both lists gain
        // one row per batch and can be compared row by row.
        vm->ingestTokens(
            {tok(QStringLiteral("first"), true, 1), tl(QStringLiteral("erste"), true, 1)});
        vm->ingestTokens(
            {tok(QStringLiteral("second"), true, 2), tl(QStringLiteral("zweite"), true, 2)});
        QObject *transcription = ws.find(QStringLiteral("transcriptionList"));
        QObject *translation = ws.find(QStringLiteral("translationList"));
        QTRY_COMPARE(transcription->property("count").toInt(), 2);
        QTRY_COMPARE(translation->property("count").toInt(), 2);
        QTRY_COMPARE(paragraphText(rowAt(transcription, 0)), QStringLiteral("S1  first"));
        QTRY_COMPARE(paragraphText(rowAt(translation, 0)), QStringLiteral("S1  erste"));

        QQuickItem *toggle = ws.item(QStringLiteral("sortToggle"));
        QCOMPARE(attached(toggle, "Accessible.name").toString(), QStringLiteral("Newest last"));
        QTest::mouseClick(ws.window(), Qt::LeftButton, {}, centreOf(toggle));
        // The setting is stored within the click itself, while the rows are polled because the
        // views may rearrange later.
        QCOMPARE(m_store.value(setting::sortNewestFirst.key()), QJsonValue(true));
        QTRY_COMPARE(paragraphText(rowAt(transcription, 0)), QStringLiteral("S2  second"));
        QTRY_COMPARE(paragraphText(rowAt(translation, 0)), QStringLiteral("S2  zweite"));
        QCOMPARE(attached(toggle, "Accessible.name").toString(), QStringLiteral("Newest first"));

        // While recording the newest row (now the top one) has the full-opacity bar.
        vm->startRecording();
        // Looks the row up on every call instead of keeping a pointer. It does not check for null,
        // so the row must already exist, as the polled comparisons above make sure.
        auto bar = [&](int row) {
            return rowAt(transcription, row)->findChild<QQuickItem *>(QStringLiteral("speakerBar"));
        };
        QCOMPARE(bar(0)->opacity(), 1.0);
        QCOMPARE(bar(1)->opacity(), 0.85);
        vm->stopRecording();
        // Once recording stops, the newest row loses its emphasis and gets the same 0.85 as the
        // others.
        QCOMPARE(bar(0)->opacity(), 0.85);
    }

    void clearDuringASession() {
        // Demo steps far enough apart that none lands between the click and the check.
        Timing timing = Timing{}.scaledDown(20);
        timing.demoStep = std::chrono::milliseconds(1000);
        WorkspaceHarness::prepare(&m_store, timing);
        // Declared before the harness, so it is destroyed after it: the window is gone before the
        // usual timing returns. It also runs when a failed check leaves the test early, which
        // keeps the slow demo step out of later tests.
        auto restore =
            qScopeGuard([this] { WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20)); });
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->startRecording(); // no sign-in: the demo plays
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        QQuickItem *empty = ws.item(QStringLiteral("transcriptionEmptyState"));
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QTRY_VERIFY(!empty->isVisible());
        QTest::mouseClick(ws.window(), Qt::LeftButton, {},
                          centreOf(ws.item(QStringLiteral("clearButton"))));
        // Checked without polling, because the click must empty the list at once. With polling, a
        // list emptied late would pass as well.
        QCOMPARE(list->property("count").toInt(), 0);
        QTRY_VERIFY(empty->isVisible());
        QTRY_VERIFY(list->property("count").toInt() > 0); // the next batch opens a segment
        QTRY_VERIFY(!empty->isVisible());                 // the empty state may fade out
        vm->stopRecording();
    }

    void segmentTextIsNeverMarkup() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // Tags and the entity must come out character by character, with &amp; not turned into an
        // ampersand. The leading space of a segment's first token is dropped, while the one before
        // the non-final <i> is kept.
        ws.viewModel()->ingestTokens(
            {tok(QStringLiteral(" <b>bold</b> &amp; <img src=x>"), true, 1),
             tok(QStringLiteral(" <i>"), false, 1)});
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_COMPARE(paragraphText(rowAt(list, 0)),
                     QStringLiteral("S1  <b>bold</b> &amp; <img src=x> <i>"));
    }

    void anUnchangedSegmentKeepsItsSelection() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->ingestTokens({tok(QStringLiteral("Hello there"), true, 1)});
        vm->ingestTokens({tok(QStringLiteral("Other"), true, 2)});
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        QTRY_VERIFY(rowAt(list, 1) != nullptr);
        QObject *first = paragraphOf(rowAt(list, 0));
        QObject *formatter = first->property("formatter").value<QObject *>();
        // Taken as a baseline. Text replaced by identical text would look the same on screen but
        // could drop the selection, so the count is compared as well as the text.
        const int replacements = formatter->property("replacements").toInt();
        // The label "S1" and two spaces take positions 0 to 3, so "Hello" runs from 4 up to, but
        // not including, 9.
        QMetaObject::invokeMethod(first, "select", Q_ARG(int, 4), Q_ARG(int, 9));
        QCOMPARE(first->property("selectedText").toString(), QStringLiteral("Hello"));

        vm->ingestTokens({tok(QStringLiteral(" speaks"), false, 2)}); // only the second row changes
        QObject *second = paragraphOf(rowAt(list, 1));
        QTRY_COMPARE(paragraphText(rowAt(list, 1)), QStringLiteral("S2  Other speaks"));
        QCOMPARE(paragraphOf(rowAt(list, 0)), first); // same row view
        QCOMPARE(formatter->property("replacements").toInt(), replacements);
        QCOMPARE(first->property("selectedText").toString(), QStringLiteral("Hello"));
        QVERIFY(second != first);
    }

    // A pane filled all at once, even before it was laid out, ends at its newest row; a new
    // segment brings a reader who scrolled up back to the bottom; a speaker's row that holds
    // only non-final text keeps its row view while the recogniser restates it.
    void newSegmentsScrollIntoView() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        // Speakers alternate between 1 and 2, so each token opens its own segment. All 40 are in
        // the model before the test waits for the window to be exposed.
        for (int i = 0; i < 40; ++i)
            vm->ingestTokens({tok(QStringLiteral(" Line %1.").arg(i), true, i % 2 + 1)});
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        QObject *list = ws.find(QStringLiteral("transcriptionList"));
        QTRY_VERIFY(list->property("atYEnd").toBool());

        list->setProperty("contentY", 0);
        QVERIFY(!list->property("atYEnd").toBool());
        vm->ingestTokens({tok(QStringLiteral(" So"), false, 3)});
        QTRY_VERIFY(list->property("atYEnd").toBool());
        // Walks down until rowAt finds no more rows, so it gives the lowest visible one. With no
        // rows it gives null, which paragraphText and paragraphOf accept.
        auto newest = [&] {
            QQuickItem *last = nullptr;
            for (int i = 0; rowAt(list, i); ++i)
                last = rowAt(list, i);
            return last;
        };
        QTRY_COMPARE(paragraphText(newest()), QStringLiteral("S3  So"));
        // A QPointer turns null when its object is destroyed, so a rebuilt row is noticed even if
        // the new paragraph were to get the same address.
        const QPointer<QObject> active = paragraphOf(newest());
        // Non-final text is restated in full, not appended: " So we" takes the place of " So", so
        // the row reads "So we" and not "So So we".
        vm->ingestTokens({tok(QStringLiteral(" So we"), false, 3)});
        QTRY_COMPARE(paragraphText(newest()), QStringLiteral("S3  So we"));
        QVERIFY2(active && paragraphOf(newest()) == active, "the active row was rebuilt");
    }

    void bannerShowsAndDismisses() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        QQuickItem *banner = ws.item(QStringLiteral("banner"));
        vm->setNotification(BackendNotification{NotificationKind::Warning, QString()});
        // Something that must not appear cannot be polled for, so the test allows it a moment and
        // then checks once.
        QTest::qWait(50);
        QVERIFY(!banner->isVisible());
        vm->setNotification(
            BackendNotification{NotificationKind::Error, QStringLiteral("Socket <b>closed</b>")});
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(ws.find(QStringLiteral("bannerMessage"))->property("text").toString(),
                 QStringLiteral("Socket <b>closed</b>"));
        QTest::mouseClick(ws.window(), Qt::LeftButton, {},
                          centreOf(ws.item(QStringLiteral("bannerDismiss"))));
        // The notification is cleared within the click; the banner item may take longer to
        // disappear, hence the polling below.
        QVERIFY(!vm->hasNotification());
        QTRY_VERIFY(!banner->isVisible());
    }

    // A long warning wraps onto as many lines as it needs, inside its box.
    void bannerShowsItsWholeText() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        const QString message = QStringLiteral(
            "No keyring is available, so you stay signed in only until Lexavo quits. Install or "
            "unlock a keyring such as GNOME Keyring or KWallet to be remembered next time, then "
            "sign in again; nothing else you keep is affected by this.");
        ws.viewModel()->setNotification(BackendNotification{NotificationKind::Warning, message});
        QQuickItem *banner = ws.item(QStringLiteral("banner"));
        QTRY_VERIFY(banner->isVisible());
        QQuickItem *label = ws.item(QStringLiteral("bannerMessage"));
        QCOMPARE(label->property("text").toString(), message);
        // Wrapping is worked out in a layout pass after the text is set, so the line count is
        // polled before the geometry is measured.
        QTRY_VERIFY(label->property("lineCount").toInt() > 2);
        QVERIFY(!label->property("truncated").toBool());
        QQuickItem *boxItem = ws.item(QStringLiteral("bannerBox"));
        // Both rectangles are mapped to the scene because each item's own coordinates start at its
        // own corner and could not be compared directly.
        const QRectF box =
            boxItem->mapRectToScene(QRectF(0, 0, boxItem->width(), boxItem->height()));
        const QRectF text = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        QVERIFY2(box.contains(text), "the text runs out of its box");
    }

    // A sidebar row's tip leaves the rows above and below it in sight.
    void sidebarTipsCoverNoOtherRow() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        QQuickItem *notes = ws.item(QStringLiteral("notesRow"));
        QTest::mouseMove(ws.window(), QPoint(600, 400)); // from elsewhere, so it is a hover
        QTest::mouseMove(ws.window(), centreOf(notes));
        QObject *tip = notes->findChild<QObject *>(QStringLiteral("sidebarRowTip"));
        QVERIFY(tip);
        // Full opacity is awaited too, so that the tip is measured after its entrance and not in
        // the middle of it.
        QTRY_VERIFY(tip->property("visible").toBool() && tip->property("opacity").toReal() == 1);
        // The tip is handled as a plain QObject without item geometry, so the area it covers is
        // taken from its background item.
        auto *face = tip->property("background").value<QQuickItem *>();
        const QRectF shown = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
        // The hovered row is in the list as well, so the tip must stay clear of its own row too.
        // Rectangles that merely share an edge do not intersect.
        for (const char *name : {"contextSheetRow", "notesRow", "dictionaryRow", "historyRow"}) {
            QQuickItem *row = ws.item(QString::fromLatin1(name));
            QVERIFY(row);
            const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            QVERIFY2(!shown.intersects(area), name);
        }
    }

    void sessionSwapsTheToolbars() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        QQuickItem *start = nullptr;
        QTRY_VERIFY((start = ws.item(QStringLiteral("startControl"))) != nullptr);
        QVERIFY(!ws.item(QStringLiteral("liveIndicator"))->isVisible());
        QTest::mouseClick(ws.window(), Qt::LeftButton, {}, centreOf(start));
        // Recording, the live indicator and the stop control must all be in place as soon as the
        // click returns. The start control is the exception: it stays until it has slid out.
        QVERIFY(ws.viewModel()->isRecording());
        QVERIFY(ws.item(QStringLiteral("liveIndicator"))->isVisible());
        QVERIFY(ws.item(QStringLiteral("stopControl"))->isVisible());
        QTRY_VERIFY(ws.item(QStringLiteral("startControl")) ==
                    nullptr); // removed after sliding out
        QTest::mouseClick(ws.window(), Qt::LeftButton, {},
                          centreOf(ws.item(QStringLiteral("stopControl"))));
        QVERIFY(!ws.viewModel()->isRecording());
        QVERIFY(!ws.item(QStringLiteral("stopControl"))->isVisible());
        // The start control is created anew after the session, so it has to be looked up again;
        // the pointer from before the click is stale.
        QTRY_VERIFY(ws.item(QStringLiteral("startControl")) != nullptr);
    }

    void translationToggleTintAndStorage() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        QQuickItem *toggle = ws.item(QStringLiteral("translationToggle"));
        const QColor accent(0xDC, 0x35, 0x00);
        QVERIFY(toggle->property("tint").value<QColor>() != accent);
        QTest::mouseClick(ws.window(), Qt::LeftButton, {}, centreOf(toggle));
        // The store was empty and one click stores false, so the panel is shown by default. The
        // accent tint marks the hidden state.
        QCOMPARE(m_store.value(setting::showTranslationPanel.key()), QJsonValue(false));
        QCOMPARE(toggle->property("tint").value<QColor>(), accent);
        QCOMPARE(attached(toggle, "Accessible.name").toString(),
                 QStringLiteral("Show translate panel"));
        QTRY_VERIFY(!ws.item(QStringLiteral("translationPane"))->isVisible());
        // The pane item remains in the tree and is just hidden, but the list inside it is gone, so
        // code that looks it up must expect null.
        QVERIFY(ws.find(QStringLiteral("translationList")) == nullptr); // removed from the tree
    }

    void everyControlHasAnAccessibleName() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        ws.viewModel()->setNotification(
            BackendNotification{NotificationKind::Success, QStringLiteral("hi")});
        QVERIFY(QTest::qWaitForWindowExposed(ws.window()));
        int buttons = 0;
        QList<QQuickItem *> items{qobject_cast<QQuickItem *>(ws.content())};
        // Walks the tree breadth first by appending children to the list being read. The index and
        // the fresh size() matter here, because appending can invalidate iterators.
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items.at(i)->childItems();
        for (QQuickItem *item : std::as_const(items)) {
            // Compares by class name, which also matches derived button types and avoids including
            // a private Qt Quick header.
            if (!item->inherits("QQuickAbstractButton"))
                continue;
            ++buttons;
            QVERIFY2(!attached(item, "Accessible.name").toString().isEmpty(),
                     qPrintable(item->objectName() + u' ' +
                                QString::fromLatin1(item->metaObject()->className())));
        }
        // Without a lower limit the test would pass on a tree in which the walk found no buttons
        // at all.
        QVERIFY(buttons >= 12);
    }

    // Tab visits every control of the workspace once around; each stop says what it is and
    // shows that it has the focus.
    void tabReachesEveryControlWithVisibleFocus() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // Key events need the window to be active and not just exposed, since activeFocusItem is
        // read after each press.
        QVERIFY(QTest::qWaitForWindowActive(ws.window()));
        QStringList stops;
        QQuickItem *first = nullptr;
        // The limit of 80 only ends the loop if focus gets stuck or circles without coming back;
        // normally it ends on return to the first stop.
        for (int presses = 0; presses < 80; ++presses) {
            QTest::keyClick(ws.window(), Qt::Key_Tab);
            QQuickItem *focused = ws.window()->activeFocusItem();
            QVERIFY(focused);
            if (focused == first)
                break;
            if (!first)
                first = focused;
            const QString name = attached(focused, "Accessible.name").toString();
            const QString what = focused->objectName() + u' ' +
                                 QString::fromLatin1(focused->metaObject()->className());
            QVERIFY2(!name.isEmpty(), qPrintable(what));
            // A button shows its ring; a text field its cursor.
            QQuickItem *ring = nullptr;
            for (QQuickItem *child : focused->childItems())
                if (child->objectName() == QStringLiteral("focusRing"))
                    ring = child;
            // An item without this property gives an invalid QVariant, which reads as false, so a
            // plain button must show its ring.
            const bool editing = focused->property("cursorVisible").toBool();
            QVERIFY2((ring && ring->isVisible()) || editing, qPrintable(what));
            stops << name;
        }
        // If the loop ran out of presses, the last stop was not the first one, or it would have
        // ended early, so this fails.
        QCOMPARE(ws.window()->activeFocusItem(), first); // around once, nowhere stuck
        for (const char *expected : {"Hide sidebar (Ctrl+B)", "Start", "Notes", "Dictionary"})
            QVERIFY2(stops.contains(QLatin1String(expected)), qPrintable(stops.join(u", ")));
    }

    void shortcutsDoWhatTheSheetSays() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(QTest::qWaitForWindowActive(ws.window()));
        TranscriptionViewModel *vm = ws.viewModel();
        const auto press = [&](const char *keys) {
            QTest::keySequence(ws.window(), QKeySequence(QString::fromLatin1(keys)));
        };
        const auto *layout = ws.content()->property("layout").value<WorkspaceLayoutSettings *>();
        // The starting state is read rather than assumed, so the check holds whichever way the
        // sidebar starts.
        const bool sidebar = layout->sidebarVisible();
        press("Ctrl+B");
        QCOMPARE(layout->sidebarVisible(), !sidebar);
        press("Ctrl+Shift+N");
        QVERIFY(vm->settings()->showNotepad());
        press("Ctrl+Shift+D");
        QVERIFY(ws.surfaces()->dictionaryOpen());
        const double size = vm->settings()->fontSize();
        press("Ctrl++");
        QVERIFY(vm->settings()->fontSize() > size);
        press("Ctrl+-");
        // One step down must undo one step up exactly, or repeated zooming would drift away from
        // the chosen size.
        QCOMPARE(vm->settings()->fontSize(), size);
        const int scheme = vm->settings()->preferredColorSchemeCode();
        press("Ctrl+Shift+L");
        QVERIFY(vm->settings()->preferredColorSchemeCode() != scheme);
        press("Ctrl+R");
        QVERIFY(vm->isRecording());
        press("Ctrl+R");
        QVERIFY(!vm->isRecording());
        // The sheet lists them; Escape closes it.
        press("F1");
        QTRY_VERIFY(ws.item(QStringLiteral("shortcutsSheet")));
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ws.item(QStringLiteral("shortcutsSheet")));
        // The caption overlay opens from the keyboard as from its toolbar button.
        QObject *overlay = ws.content()->property("overlay").value<QObject *>();
        QVERIFY(overlay && !overlay->property("open").toBool());
        press("Ctrl+Shift+O");
        QVERIFY(overlay->property("open").toBool());
        // Closed again so that the overlay is not left open when the harness goes out of scope.
        overlay->setProperty("open", false);
    }
};

QTEST_MAIN(TstWorkspaceView)
#include "tst_workspace_view.moc"
