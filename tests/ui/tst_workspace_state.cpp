/*
 * Checks the stored layout, the notification banner and the segment order without opening a
 * window. Each test builds its own MemoryPreferenceStore, so nothing stored passes from one test
 * to the next. The layout tests put raw values into the store, construct WorkspaceLayoutSettings
 * over it and compare what is loaded and written back. The banner and order tests feed
 * notifications or tokens into a TranscriptionViewModel and read the controller or model attached
 * to it. Store and clock are declared before the view model built on them, so they are destroyed
 * after it.
 */
#include "manual_clock.h"
#include "presentation/screen_area.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/workspace_layout_settings.h"
#include "presentation/transcription_view_model.h"
#include "token_builders.h"
#include "views/theme.h"
#include "views/transcript/segment_order_model.h"
#include "views/workspace/banner_controller.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

std::unique_ptr<TranscriptionViewModel> makeViewModel(PreferenceStore &store, const Clock &clock,
                                                      Millis bannerDelay = 200ms) {
    SessionServices services(store, clock);
    // The delay has to be set before the move below, which hands the services over to the view
    // model.
    services.timing.bannerDismiss = bannerDelay;
    return std::make_unique<TranscriptionViewModel>(std::move(services));
}

// Gives the final text of each row in model order, not an identifier, so one comparison covers
// both order and content. An empty model gives an empty list.
QStringList ids(const QAbstractItemModel &model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(SegmentListModel::FinalTextRole).toString();
    return out;
}

} // namespace

class TstWorkspaceState : public QObject {
    Q_OBJECT
private slots:
    void layoutDefaultsOnFirstLaunch() {
        MemoryPreferenceStore store;
        WorkspaceLayoutSettings layout(store);
        QVERIFY(layout.sidebarVisible());
        QCOMPARE(QPointF(layout.notesOffsetX(), layout.notesOffsetY()), QPointF(-42, 78));
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(360, 440));
        QCOMPARE(QPointF(layout.dictionaryOffsetX(), layout.dictionaryOffsetY()),
                 QPointF(-430, 78));
        // Loading must not write: defaults stay out of the store until the user changes something.
        QCOMPARE(store.writeCount(), 0);
    }

    void movesContinueFromTheStoredOffset() {
        MemoryPreferenceStore store;
        store.setValue(setting::notesOffsetX.key(), 100);
        store.setValue(setting::notesOffsetY.key(), 200);
        WorkspaceLayoutSettings layout(store);
        // moveNotes takes the distance from where the gesture began, not from the previous call.
        // The new offset is in the store before endNotesMove is called.
        layout.moveNotes(10, 0);
        QCOMPARE(QPointF(layout.notesOffsetX(), layout.notesOffsetY()), QPointF(110, 200));
        QCOMPARE(store.value(setting::notesOffsetX.key()).toDouble(), 110.0);
        layout.moveNotes(-5000, -900); // never clamped
        // Ending the move makes the offset reached the base of the next one. The second call above
        // counts from 100, not 110: 100 - 5000 = -4900 and 200 - 900 = -700. The next gesture adds
        // 1 to each, giving -4899 and -699.
        layout.endNotesMove();
        layout.moveNotes(1, 1);
        QCOMPARE(QPointF(layout.notesOffsetX(), layout.notesOffsetY()), QPointF(-4899, -699));

        layout.moveDictionary(-20, 30);
        layout.endDictionaryMove();
        // A second object over the same store stands for the next launch. The dictionary pane had
        // no stored offset, so its move started from the default: -430 - 20 = -450 and 78 + 30 =
        // 108.
        WorkspaceLayoutSettings relaunched(store);
        QCOMPARE(QPointF(relaunched.dictionaryOffsetX(), relaunched.dictionaryOffsetY()),
                 QPointF(-450, 108));
        // On the next launch the pane is at most the screens' extent away from its anchor.
        const QSizeF extent = screenArea().size();
        // On an extent 1920 wide, -4899 loads as -1920; -699 stays as it is unless the extent is
        // less than 699 high.
        QCOMPARE(QPointF(relaunched.notesOffsetX(), relaunched.notesOffsetY()),
                 QPointF(std::max(-4899.0, -extent.width()), std::max(-699.0, -extent.height())));
    }

    // Sizes and offsets written by another program, or on a larger screen, are brought within
    // the screens' extent on loading; a stored size below the minimum stays until the next resize.
    void storedLayoutIsBoundedByTheScreen_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("sizeWidth"); // -1: the screens' width
        QTest::addColumn<double>("offsetX");   // ±1e9: minus or plus the screens' width
        QTest::newRow("as stored") << 400.0 << 400.0 << 400.0;
        QTest::newRow("below the minimum size") << 10.0 << 10.0 << 10.0;
        QTest::newRow("a hundred million") << 1e8 << -1.0 << 1e9;
        QTest::newRow("largest number") << 1.7e308 << -1.0 << 1e9;
        QTest::newRow("negative") << -1e8 << 0.0 << -1e9;
    }
    void storedLayoutIsBoundedByTheScreen() {
        QFETCH(double, stored);
        QFETCH(double, sizeWidth);
        QFETCH(double, offsetX);
        const QSizeF extent = screenArea().size();
        MemoryPreferenceStore store;
        // One number goes into both sizes and both horizontal offsets. The vertical offsets are
        // not written and keep their defaults.
        for (const QString &key : {setting::notesWidth.key(), setting::notesHeight.key(),
                                   setting::notesOffsetX.key(), setting::dictionaryOffsetX.key()})
            store.setValue(key, stored);
        WorkspaceLayoutSettings layout(store);
        const double width = sizeWidth < 0 ? extent.width() : sizeWidth;
        // Clamping turns the ±1e9 markers into plus or minus the screens' width, while 400 and 10
        // pass through on any extent at least that wide.
        const double offset = std::clamp(offsetX, -extent.width(), extent.width());
        QCOMPARE(layout.notesSizeWidth(), width);
        QCOMPARE(layout.notesSizeHeight(), std::min(width, extent.height()));
        QCOMPARE(layout.notesOffsetX(), offset);
        QCOMPARE(layout.dictionaryOffsetX(), offset);
        QVERIFY(store.problem().isEmpty()); // a smaller screen than last time is no damage
        // A resize continues from the bounded size.
        layout.resizeNotes(1, 1);
        // A width of 10 grows to 11 and is raised to the minimum of 300, while 400 becomes 401. A
        // width already at the screens' extent still grows by 1, as the bound applies on loading
        // and not while resizing.
        QCOMPARE(layout.notesSizeWidth(), std::max(300.0, width + 1));
    }

    void resizeHasAFloorOnly() {
        MemoryPreferenceStore store;
        store.setValue(setting::notesWidth.key(), 200); // another program wrote it
        store.setValue(setting::notesHeight.key(), QStringLiteral("tall"));
        WorkspaceLayoutSettings layout(store);
        // The width of 200 is kept although it is below the minimum. The height is text rather
        // than a number, so the default of 440 takes its place.
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(200, 440));
        layout.resizeNotes(-1000, -1000);
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(300, 260));
        layout.endNotesResize();
        // The new gesture starts from the floored size, not from the distance dragged before: 300
        // + 5000 = 5300 and 260 + 10 = 270. The height is stored without a call to endNotesResize.
        layout.resizeNotes(5000, 10);
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(5300, 270));
        QCOMPARE(store.value(setting::notesHeight.key()).toDouble(), 270.0);
    }

    void sidebarToggleIsStoredEachTime() {
        MemoryPreferenceStore store;
        WorkspaceLayoutSettings layout(store);
        layout.setSidebarVisible(false);
        QCOMPARE(store.value(setting::sidebarVisible.key()), QJsonValue(false));
        QVERIFY(!WorkspaceLayoutSettings(store).sidebarVisible());
    }

    void compactBelow980() {
        QVERIFY(WorkspaceLayoutSettings::isCompact(979));
        // The limit is strict and the width is not rounded first, so 979.5 still counts as
        // compact.
        QVERIFY(WorkspaceLayoutSettings::isCompact(979.5));
        QVERIFY(!WorkspaceLayoutSettings::isCompact(980));
    }

    void bannerStaysItsFullDelayPerMessage() {
        MemoryPreferenceStore store;
        ManualClock clock;
        auto vm = makeViewModel(store, clock, 300ms);
        BannerController banner;
        banner.setViewModel(vm.get());
        QCOMPARE(banner.dismissDelay(), 300);

        vm->setNotification(
            BackendNotification{NotificationKind::Warning, QStringLiteral("first")});
        QVERIFY(banner.isShown());
        // The manual clock is not advanced here; the countdown runs in real time while qWait spins
        // the event loop. The second message arrives 200 ms into the first one's 300 ms, so the
        // next check falls about 400 ms after the first message but only 200 ms after the second.
        QTest::qWait(200);
        vm->setNotification(BackendNotification{NotificationKind::Error, QStringLiteral("second")});
        QCOMPARE(banner.kind(), BannerController::Kind::Error);
        QCOMPARE(banner.tone(), Theme::role(Theme::Role::Danger, false));
        QTest::qWait(200); // the first message's countdown would have ended by now
        QVERIFY(banner.isShown());
        QCOMPARE(banner.message(), QStringLiteral("second"));
        QTRY_VERIFY_WITH_TIMEOUT(!vm->hasNotification(), 1000);
        QVERIFY(!banner.isShown());
        // Tells a banner that ran out from one the user dismissed, which leaves this false.
        QVERIFY(banner.clearedByTimer());
    }

    void noBannerForAnEmptyMessage() {
        MemoryPreferenceStore store;
        ManualClock clock;
        auto vm = makeViewModel(store, clock, 50ms);
        BannerController banner;
        banner.setViewModel(vm.get());
        vm->setNotification(BackendNotification{NotificationKind::Error, QString()});
        QVERIFY(!banner.isShown());
        QVERIFY(!banner.isTimerRunning());
        // Twice the 50 ms delay, so a countdown started for the empty message would have ended by
        // the check below.
        QTest::qWait(100);
        QVERIFY(vm->hasNotification()); // nothing of ours cleared it
    }

    void dismissAndHidingCancelTheTimer() {
        MemoryPreferenceStore store;
        ManualClock clock;
        auto vm = makeViewModel(store, clock, 100ms);
        BannerController banner;
        banner.setViewModel(vm.get());
        vm->setNotification(BackendNotification{NotificationKind::Success, QStringLiteral("ok")});
        banner.dismiss();
        QVERIFY(!vm->hasNotification());
        QVERIFY(!banner.isTimerRunning());
        QVERIFY(!banner.clearedByTimer());
        // A later, different notification set meanwhile is not cut short by an old timer.
        vm->setNotification(
            BackendNotification{NotificationKind::Success, QStringLiteral("again")});
        QVERIFY(banner.isTimerRunning());
    }

    void orderFollowsTheSortSetting() {
        MemoryPreferenceStore store;
        ManualClock clock;
        auto vm = makeViewModel(store, clock);
        SegmentOrderModel order;
        order.setSegments(vm->transcriptionModel());
        QSignalSpy scrolls(&order, &SegmentOrderModel::scrollToNewestRequested);
        QCOMPARE(order.newestRow(), -1);

        // A token from another speaker number than the newest segment's opens a new segment, and
        // one from the same speaker extends it. Each new segment asks for one scroll, with its row
        // as the argument.
        vm->ingestTokens({tok(QStringLiteral("one"), true, 1)});
        vm->ingestTokens({tok(QStringLiteral("two"), true, 2)});
        QCOMPARE(ids(order), QStringList({"one", "two"}));
        QCOMPARE(order.newestRow(), 1);
        QCOMPARE(scrolls.count(), 2);
        QCOMPARE(scrolls.last().at(0).toInt(), 1);

        // Growth inside the newest segment does not scroll.
        vm->ingestTokens({tok(QStringLiteral(" more"), false, 2)});
        QCOMPARE(scrolls.count(), 2);

        order.setNewestFirst(true);
        // The non-final " more" is missing here because ids reads final text.
        QCOMPARE(ids(order), QStringList({"two", "one"}));
        QCOMPARE(order.newestRow(), 0);
        // Speaker 1 spoke before, but the newest segment belongs to speaker 2, so this opens a
        // third segment instead of extending "one".
        vm->ingestTokens({tok(QStringLiteral("three"), true, 1)});
        QCOMPARE(ids(order), QStringList({"three", "two", "one"}));
        QCOMPARE(scrolls.count(), 2); // newest first: the new row is already at the top

        vm->clearTranscript();
        QCOMPARE(order.count(), 0);
        QCOMPARE(order.newestSegmentId(), QString());
        order.setNewestFirst(false);
        vm->ingestTokens({tok(QStringLiteral("four"), true, 1)});
        // Just one more than before: neither clearing nor switching the order back asked for a
        // scroll.
        QCOMPARE(scrolls.count(), 3);
    }
};

// Supplies main(), so each test class needs its own executable. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstWorkspaceState)
#include "tst_workspace_state.moc"
