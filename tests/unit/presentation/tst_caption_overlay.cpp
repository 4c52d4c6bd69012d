/*
 * Checks how transcript segments become the few caption lines of the overlay, and how the
 * overlay's place and choices pass through a preference store. Layout is tested in two ways:
 * directly through the static lastLines, which gets segments, line limit, font and width as
 * arguments, and through a CaptionOverlayModel that follows a SegmentListModel. The stored-choice
 * tests build several settings objects on one store, so a later object can know only what was
 * written there. The last test reaches the settings through the view model, because the warning
 * appears as its notification.
 */
#include "fakes.h"
#include "manual_clock.h"
#include "presentation/overlay/caption_overlay_model.h"
#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/screen_area.h"
#include "presentation/segment_list_model.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/transcription_view_model.h"

#include <QFontMetricsF>
#include <QTest>

using namespace lexavo;

namespace {

// Each call makes a new id, so two calls give two different segments even for equal text. A test
// that changes a segment must edit the copy it kept.
TranscriptSegment segment(const QString &finalText, const QString &tempText = {},
                          qint64 speaker = 1) {
    TranscriptSegment s;
    s.id = QUuid::createUuid();
    s.speaker = speaker;
    s.finalText = finalText;
    s.tempText = tempText;
    return s;
}

// A size in pixels keeps the text independent of the screen's resolution. The family is whatever
// the system gives, so the tests measure widths and do not expect breaks at fixed words.
QFont captionFont() {
    QFont font;
    font.setPixelSize(20);
    return font;
}

// Must stay too long for three lines of 420 pixels: wrapsAndKeepsTheEnd expects the limit to be
// filled and the start of the text to be dropped.
const QString longSentence = QStringLiteral(
    "the quick brown fox jumps over the lazy dog while the band plays on and the river keeps "
    "running past the old mill toward the sea where the boats wait for the morning tide");

} // namespace

class TstCaptionOverlay : public QObject {
    Q_OBJECT

private slots:
    void lastLines_data() {
        QTest::addColumn<SegmentList>("segments");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("expected");
        // The third segment has no space between its settled and its changing words; the expected
        // "three and" shows that the layout adds one.
        const SegmentList three{segment(QStringLiteral("one")), segment(QStringLiteral("two")),
                                segment(QStringLiteral("three"), QStringLiteral("and"), 2)};
        QTest::newRow("each segment starts a line, oldest dropped")
            << three << 2 << QStringList{"two", "three and"};
        QTest::newRow("fewer lines than allowed")
            << three << 3 << QStringList{"one", "two", "three and"};
        QTest::newRow("one line") << three << 1 << QStringList{"three and"};
        // Blank segments must not use up the limit: counted as lines, the two at the end would
        // fill both places and push out "kept".
        QTest::newRow("empty and blank segments show nothing")
            << SegmentList{segment(QStringLiteral("kept")), segment({}),
                           segment(QStringLiteral("  "), QStringLiteral(" "))}
            << 2 << QStringList{"kept"};
        // The second segment has only changing words, so leading spaces have to go from either
        // part.
        QTest::newRow("leading spaces are not drawn")
            << SegmentList{segment(QStringLiteral("  hello")), segment({}, QStringLiteral("  so"))}
            << 2 << QStringList{"hello", "so"};
        QTest::newRow("no list") << SegmentList{} << 3 << QStringList{};
    }
    // At a width of 2000 these short texts never wrap, so each segment that is not blank gives
    // exactly one line.
    void lastLines() {
        QFETCH(SegmentList, segments);
        QFETCH(int, maxLines);
        QFETCH(QStringList, expected);
        QStringList texts;
        for (const CaptionLine &line :
             CaptionOverlayModel::lastLines(segments, maxLines, captionFont(), 2000))
            texts.append(line.text());
        QCOMPARE(texts, expected);
    }

    // A long segment wraps at the overlay's width; only its last lines show, each within the
    // width, and together they are the end of the text with no word lost or doubled.
    void wrapsAndKeepsTheEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<double>("width");
        QTest::newRow("1 line, narrow") << longSentence << 1 << 180.0;
        QTest::newRow("2 lines") << longSentence << 2 << 260.0;
        QTest::newRow("3 lines, wide") << longSentence << 3 << 420.0;
        // A lecture of one speaker: laid out from its last paragraphs only.
        QString lecture;
        // The running number makes the sentences differ, so lines taken from the wrong place
        // cannot pass for the end of the text.
        for (int i = 0; i < 300; ++i)
            lecture += QStringLiteral(" Sentence %1 of the lecture goes on a while.").arg(i);
        QTest::newRow("a lecture, narrow") << lecture << 3 << 180.0;
        QTest::newRow("a lecture, wide") << lecture << 3 << 900.0;
    }
    void wrapsAndKeepsTheEnd() {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(double, width);
        const QFont font = captionFont();
        // The short segment in front has to be pushed out completely; if it showed, the joined
        // lines would no longer be the end of the long text.
        const QList<CaptionLine> lines = CaptionOverlayModel::lastLines(
            {segment(QStringLiteral("earlier")), segment(text)}, maxLines, font, width);
        QCOMPARE(lines.size(), maxLines);
        QStringList texts;
        for (const CaptionLine &line : lines) {
            // The half pixel allows for rounding in the measured widths.
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(line.text()) <= width + 0.5,
                     qPrintable(line.text()));
            // The space at a break belongs to neither line. That is why joining the lines with
            // single spaces below gives back the original text.
            QVERIFY(!line.text().startsWith(u' ') && !line.text().endsWith(u' '));
            texts.append(line.text());
        }
        const QString shown = texts.join(u' ');
        // The space in front requires the first shown line to begin at a whole word.
        QVERIFY2(text.endsWith(u' ' + shown), qPrintable(shown));
    }

    // The still-changing words keep their own part, also where a line breaks inside them.
    void nonFinalSpans() {
        const QFont font = captionFont();
        const QList<CaptionLine> one = CaptionOverlayModel::lastLines(
            {segment(QStringLiteral("settled words"), QStringLiteral("maybe more"))}, 3, font,
            2000);
        // The space between the parts counts as settled, so the changing part starts with its
        // first letter.
        QCOMPARE(one, (QList<CaptionLine>{{"settled words ", "maybe more"}}));

        // The settled word stands at the very start and scrolls out, so the three lines left
        // consist of changing words alone. The breaks between them must not turn any of those
        // words into settled ones.
        const QList<CaptionLine> wrapped = CaptionOverlayModel::lastLines(
            {segment(QStringLiteral("settled"), longSentence)}, 3, font, 240);
        QCOMPARE(wrapped.size(), 3);
        for (const CaptionLine &line : wrapped)
            QVERIFY2(line.finalPart.isEmpty() && !line.tempPart.isEmpty(), qPrintable(line.text()));

        CaptionOverlayModel model;
        SegmentListModel list;
        // Both parts contain characters with a meaning in rich text. They must come out escaped,
        // while the tags the model adds around the changing words stay real markup.
        list.apply({segment(QStringLiteral("a < b & c"), QStringLiteral("<i>"))});
        model.setSecondaryColor(QColor(0x11, 0x22, 0x33));
        // The list is already filled here, so the model has to read it when the source is set and
        // not just on later changes.
        model.setSource(&list);
        QCOMPARE(
            model.styledText(),
            QStringLiteral("a &lt; b &amp; c <i><font color=\"#112233\">&lt;i&gt;</font></i>"));
    }

    // The shown lines follow the list as segments arrive, change, and are cleared.
    void followsTheList() {
        SegmentListModel list;
        CaptionOverlayModel model;
        model.setFont(captionFont());
        model.setLineWidth(2000);
        model.setMaxLines(2);
        model.setSource(&list);
        QVERIFY(model.isEmpty());

        // This list is kept and edited between the calls to apply, so the first segment keeps its
        // id and counts as changed, not as a new one.
        SegmentList live{segment({}, QStringLiteral("hel"))};
        list.apply(live);
        QCOMPARE(model.lines(), QStringList{"hel"});
        live[0].tempText.clear();
        live[0].finalText = QStringLiteral("hello");
        list.apply(live);
        QCOMPARE(model.lines(), QStringList{"hello"});
        // Once the word is settled, nothing may remain in the changing part, or it would still be
        // drawn in the secondary style.
        QCOMPARE(model.captionLines().front().tempPart, QString());
        live.append(segment(QStringLiteral("there"), {}, 2));
        live.append(segment({}, QStringLiteral("friend"), 1));
        list.apply(live);
        // Three segments now compete for two lines, so "hello" is dropped.
        QCOMPARE(model.lines(), (QStringList{"there", "friend"}));
        model.setMaxLines(9); // beyond the offered range
        QCOMPARE(model.maxLines(), CaptionOverlayModel::maximumLines);
        // The higher limit brings "hello" back without another apply: the model lays out the whole
        // list again and does not just trim what it showed.
        QCOMPARE(model.lines().size(), 3);
        list.apply({});
        QVERIFY(model.isEmpty());
    }

    // Whatever was stored, the overlay comes back whole on the screens there are now.
    void fittedToScreens_data() {
        QTest::addColumn<QRectF>("stored");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inside stays") << QRectF(100, 200, 600, 120) << QRectF(100, 200, 600, 120);
        // The size is kept and the place pulled back until the far edges touch: 1920 - 600 = 1320
        // and 1080 - 120 = 960.
        QTest::newRow("off the right and bottom")
            << QRectF(5000, 4000, 600, 120) << QRectF(1320, 960, 600, 120);
        QTest::newRow("off the left and top")
            << QRectF(-900, -50, 600, 120) << QRectF(0, 0, 600, 120);
        // The size is cut to the area first; only then does a place exist where the overlay fits.
        QTest::newRow("larger than the screens")
            << QRectF(0, 0, 1e9, 1e9) << QRectF(0, 0, 1920, 1080);
        // A negative height is raised to the minimum like any other small one, and the corner
        // stays where it was.
        QTest::newRow("too small") << QRectF(10, 10, 3, -5)
                                   << QRectF(10, 10, CaptionOverlaySettings::minimumWidth,
                                             CaptionOverlaySettings::minimumHeight);
    }
    void fittedToScreens() {
        QFETCH(QRectF, stored);
        QFETCH(QRectF, expected);
        QCOMPARE(CaptionOverlaySettings::fitted(stored, QRectF(0, 0, 1920, 1080)), expected);
    }

    // Choices and place are stored at once and read back, within their ranges.
    void storedChoices() {
        MemoryPreferenceStore store;
        {
            // This object is gone before the next one is built, so the values checked below can
            // only have come from the store.
            CaptionOverlaySettings settings(store);
            settings.setLocked(true);
            settings.setShowsTranslation(true);
            settings.setLines(0);
            QCOMPARE(settings.lines(), 1);
            QList<int> cycle;
            // Starting from 1, the steps give 2, 3 and then 1 again. One full round ends where it
            // began, which is why the reopened settings report 1.
            for (int i = 0; i < CaptionOverlayModel::maximumLines; ++i) {
                settings.cycleLines();
                cycle << settings.lines();
            }
            QCOMPARE(cycle, (QList<int>{2, 3, 1}));
            // Further steps at the largest size must change nothing, so asking too often is
            // harmless.
            for (int i = 0; i < 10; ++i)
                settings.enlargeText();
            QCOMPARE(settings.fontSize(), CaptionOverlaySettings::textSizes.back());
            QVERIFY(!settings.canEnlargeText());
            // One step down leaves the second largest size, a value that limiting alone would not
            // produce when it is read back.
            settings.shrinkText();
            settings.move(-30, -40);
            settings.endGesture();
            settings.resize(50, 20);
            settings.endGesture();
        }
        CaptionOverlaySettings again(store);
        QVERIFY(again.isLocked());
        QVERIFY(again.showsTranslation());
        QCOMPARE(again.lines(), 1);
        QCOMPARE(again.fontSize(), CaptionOverlaySettings::textSizes.end()[-2]);
        // The size of the real screen is not known here, so the expected place is computed from
        // the stored numbers with the same fitting.
        QCOMPARE(again.geometry(), CaptionOverlaySettings::fitted(
                                       {store.value(setting::overlayX.key()).toDouble(),
                                        store.value(setting::overlayY.key()).toDouble(),
                                        store.value(setting::overlayWidth.key()).toDouble(),
                                        store.value(setting::overlayHeight.key()).toDouble()},
                                       screenArea()));
        QVERIFY(!again.isOpen()); // opening is never restored

        // Numbers out of range are brought to the nearest limit, while a text where a boolean
        // belongs counts as not locked.
        store.setValue(setting::overlayLines.key(), 40);
        store.setValue(setting::overlayFontSize.key(), 1e12);
        store.setValue(setting::overlayLocked.key(), QStringLiteral("yes"));
        CaptionOverlaySettings odd(store);
        QCOMPARE(odd.lines(), CaptionOverlayModel::maximumLines);
        QCOMPARE(odd.fontSize(), CaptionOverlaySettings::textSizes.back());
        QVERIFY(!odd.isLocked());
    }

    // Whatever number another program left for the lines, the overlay shows a count it offers.
    void storedLinesOfAnySize_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("lines");
        // The limit has to be applied while the value is still a double, because converting one
        // that int cannot hold is undefined in C++. This value is also beyond 64 bits, whose
        // signed maximum is about 9.22e18.
        QTest::newRow("far beyond int") << 9.3e18 << CaptionOverlayModel::maximumLines;
        QTest::newRow("far below int") << -9.3e18 << CaptionOverlayModel::minimumLines;
        QTest::newRow("largest double") << 1.7e308 << CaptionOverlayModel::maximumLines;
        // The fraction is cut off, not rounded, which would give 3.
        QTest::newRow("a fraction") << 2.9 << 2;
    }
    void storedLinesOfAnySize() {
        QFETCH(double, stored);
        QFETCH(int, lines);
        MemoryPreferenceStore store;
        store.setValue(setting::overlayLines.key(), stored);
        CaptionOverlaySettings settings(store);
        QCOMPARE(settings.lines(), lines);
    }

    // Where windows cannot be kept on top, opening the overlay says so once.
    void warnsOnceWhereItCannotStayOnTop_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("warns");
        QTest::newRow("wayland") << QStringLiteral("wayland") << true;
        // The platform name can carry a suffix, so comparing it with "wayland" alone is not
        // enough.
        QTest::newRow("wayland-egl") << QStringLiteral("wayland-egl") << true;
        QTest::newRow("xcb") << QStringLiteral("xcb") << false;
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << false;
    }
    void warnsOnceWhereItCannotStayOnTop() {
        QFETCH(QString, platform);
        QFETCH(bool, warns);
        MemoryPreferenceStore store;
        ManualClock clock;
        // The store and the clock are declared before the view model and therefore outlive it.
        SessionServices services(store, clock);
        services.socket = std::make_unique<FakeTranscriptionStream>();
        services.profiles = std::make_unique<FakeProfileSource>();
        TranscriptionViewModel vm(std::move(services));
        CaptionOverlaySettings &settings = *vm.overlay();
        // The platform has to be set before opening, since opening is what raises the warning.
        settings.setPlatformName(platform);
        settings.setOpen(true);
        QCOMPARE(vm.hasNotification(), warns);
        if (!warns)
            return;
        QCOMPARE(vm.notification()->kind, NotificationKind::Warning);
        // With the first warning cleared, a notification after the second opening could only be a
        // new one.
        vm.clearNotification();
        settings.setOpen(false);
        settings.setOpen(true);
        QVERIFY(!vm.hasNotification());
    }
};

// Measuring fonts and asking for the screen area need a GUI application object, so the guiless
// variant would not do here.
QTEST_MAIN(TstCaptionOverlay)
#include "tst_caption_overlay.moc"
