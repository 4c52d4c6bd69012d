#include "fakes.h"
#include "presentation/overlay/caption_overlay_model.h"
#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/screen_area.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "token_builders.h"
#include "workspace_harness.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace lexavo;
using namespace std::chrono_literals;

// The caption overlay in the shipping window, opened through its toolbar control and drawn by
// the OpenGL renderer under Xvfb, where windows and their flags are real.
class TstCaptionOverlayView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QDir m_dir;

    static QQuickWindow *overlayOf(const WorkspaceHarness &ws) {
        return ws.content()->property("overlayWindow").value<QQuickWindow *>();
    }
    static CaptionOverlaySettings *settingsOf(const WorkspaceHarness &ws) {
        return ws.content()->property("overlay").value<CaptionOverlaySettings *>();
    }
    static CaptionOverlayModel *captionsOf(const WorkspaceHarness &ws) {
        return overlayOf(ws)->property("captions").value<CaptionOverlayModel *>();
    }

    /// Opens the overlay with the toolbar's control; null if it did not show.
    static QQuickWindow *openOverlay(WorkspaceHarness &ws) {
        if (!ws.click(QStringLiteral("overlayToggle")))
            return nullptr;
        QQuickWindow *overlay = overlayOf(ws);
        return overlay && QTest::qWaitForWindowExposed(overlay) ? overlay : nullptr;
    }

    /// Clicks a control of the unlocked overlay, which shows its controls while hovered.
    static bool clickOverlayControl(QQuickWindow *overlay, const QString &name) {
        QTest::mouseMove(overlay, {overlay->width() / 2, overlay->height() / 2});
        auto *control = overlay->findChild<QQuickItem *>(name);
        if (!control || !QTest::qWaitFor([control] { return control->isVisible(); }, 1000))
            return false;
        const QPointF centre = control->mapToScene({control->width() / 2, control->height() / 2});
        QTest::mouseClick(overlay, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    static QString segmentText(const TranscriptSegment &segment) {
        return (segment.finalText + u' ' + segment.tempText).simplified();
    }

    /// A picture to read captions over: colour bands, shapes and lines of small text.
    static QImage busyBackground(QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, size.width(), size.height());
        sky.setColorAt(0, QColor(0xFF, 0x6B, 0x35));
        sky.setColorAt(0.35, QColor(0xF7, 0xC5, 0x9F));
        sky.setColorAt(0.65, QColor(0x2E, 0xC4, 0xB6));
        sky.setColorAt(1, QColor(0x3D, 0x34, 0x8B));
        painter.fillRect(image.rect(), sky);
        const QList<QColor> colours{QColor(0xE7, 0x1D, 0x36), QColor(0xFF, 0xFF, 0xFF),
                                    QColor(0x01, 0x16, 0x27), QColor(0xFD, 0xCA, 0x40)};
        for (int i = 0; i < 24; ++i) {
            painter.setBrush(colours[i % colours.size()]);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint((i * 97) % size.width(), (i * 53) % size.height()),
                                20 + i * 3 % 40, 20 + i * 3 % 40);
        }
        QFont font;
        font.setPixelSize(15);
        painter.setFont(font);
        for (int row = 0; row * 20 < size.height(); ++row) {
            painter.setPen(colours[row % colours.size()]);
            painter.drawText(8, 16 + row * 20,
                             QStringLiteral("Breaking: markets open higher as the match goes into "
                                            "extra time — weather: sunny spells, 24°C — row %1")
                                 .arg(row));
        }
        return image;
    }

    static void speak(TranscriptionViewModel *vm) {
        const QStringList lines{
            QStringLiteral(" Good morning everyone, thanks for joining the quarterly review."),
            QStringLiteral(" Revenue grew by twelve percent, better than we planned.")};
        const QStringList translated{
            QStringLiteral(" Buenos días a todos, gracias por venir a la revisión trimestral."),
            QStringLiteral(" Los ingresos crecieron un doce por ciento, mejor de lo previsto.")};
        for (int i = 0; i < lines.size(); ++i) {
            vm->ingestTokens({tok(lines[i], true, i + 1), tl(translated[i], true, i + 1, "es")});
            WorkspaceHarness::clock().advance(400ms);
        }
        vm->ingestTokens({tok(QStringLiteral(" And next quarter we expect"), false, 1),
                          tl(QStringLiteral(" Y el próximo trimestre esperamos"), false, 1, "es")});
    }

private slots:
    void initTestCase() {
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(10));
        m_dir.setPath(QDir::currentPath() + QStringLiteral("/screenshots"));
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    }
    void init() { m_store = MemoryPreferenceStore(); }

    // Opened from the toolbar it floats frameless above everything without taking focus, and
    // follows the live pane it was set to while the demo plays.
    void followsTheLiveLists() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QQuickWindow *overlay = openOverlay(ws);
        QVERIFY(overlay);
        const Qt::WindowFlags wanted = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::Tool | Qt::WindowDoesNotAcceptFocus;
        QCOMPARE(overlay->flags() & wanted, wanted);
        QVERIFY(!overlay->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(!ws.viewModel()->hasNotification()); // X11 keeps it on top: nothing to say

        TranscriptionViewModel *vm = ws.viewModel();
        CaptionOverlayModel *captions = captionsOf(ws);
        const auto showsEndOf = [captions](const SegmentList &segments) {
            if (segments.isEmpty() || captions->lines().isEmpty())
                return false;
            return segmentText(segments.back()).endsWith(captions->lines().back().simplified());
        };
        vm->startRecording(); // the demo plays through the same path as a session
        QTRY_VERIFY(vm->transcriptionModel()->count() >= 2);
        QTRY_VERIFY(showsEndOf(vm->transcriptionSegments()));
        QVERIFY(captions->lines().size() <= 2);

        QVERIFY(clickOverlayControl(overlay, QStringLiteral("overlaySourceToggle")));
        QVERIFY(settingsOf(ws)->showsTranslation());
        QTRY_VERIFY(vm->translationModel()->count() >= 2);
        QTRY_VERIFY(showsEndOf(vm->translationSegments()));
        QVERIFY(clickOverlayControl(overlay, QStringLiteral("overlayLinesButton")));
        QTRY_COMPARE(captions->lines().size(), 3);
        vm->stopRecording();
        vm->clearTranscript();
        QTRY_VERIFY(captions->isEmpty());

        QVERIFY(ws.click(QStringLiteral("overlayToggle")));
        QTRY_VERIFY(!overlay->isVisible());
    }

    // Locked, clicks pass through it; it is unlocked from the app's toolbar.
    void lockPassesClicksThrough() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QQuickWindow *overlay = openOverlay(ws);
        QVERIFY(overlay);
        QVERIFY(clickOverlayControl(overlay, QStringLiteral("overlayLockButton")));
        QVERIFY(overlay->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(overlay->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(m_store.value(setting::overlayLocked.key()).toBool(), true);
        QVERIFY(ws.click(QStringLiteral("overlayLockToggle")));
        QVERIFY(!overlay->flags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(ws.click(QStringLiteral("overlayLockToggle")));
        QVERIFY(overlay->flags().testFlag(Qt::WindowTransparentForInput));
        // Still locked when the app comes back.
        WorkspaceHarness again;
        QVERIFY(again.click(QStringLiteral("overlayToggle")));
        QVERIFY(overlayOf(again)->flags().testFlag(Qt::WindowTransparentForInput));
    }

    // Dragged by its body and resized by its corner; the place and size come back, on the
    // screen, in the next workspace.
    void dragAndResizeAreRemembered() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QQuickWindow *overlay = openOverlay(ws);
        QVERIFY(overlay);
        CaptionOverlaySettings *settings = settingsOf(ws);
        const QRectF before = settings->geometry();
        QTest::mousePress(overlay, Qt::LeftButton, {}, {40, 60});
        QTest::mouseMove(overlay, {40 - 120, 60 - 70});
        QCOMPARE(settings->geometry().topLeft(), before.topLeft() - QPointF(120, 70));
        // The window follows the pointer, so the pointer is back where it was pressed.
        QTRY_COMPARE(overlay->position(), settings->geometry().topLeft().toPoint());
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, {40, 60});
        QCOMPARE(settings->geometry().topLeft(), before.topLeft() - QPointF(120, 70));

        QTest::mouseMove(overlay, {overlay->width() / 2, overlay->height() / 2});
        auto *grip = overlay->findChild<QQuickItem *>(QStringLiteral("overlayResizeGrip"));
        QTRY_VERIFY(grip && grip->isVisible());
        const QPoint corner = grip->mapToScene({grip->width() / 2, grip->height() / 2}).toPoint();
        QTest::mousePress(overlay, Qt::LeftButton, {}, corner);
        QTest::mouseMove(overlay, corner + QPoint(60, 40));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, corner + QPoint(60, 40));
        QCOMPARE(settings->geometry().size(), before.size() + QSizeF(60, 40));
        const QRectF after = settings->geometry();

        WorkspaceHarness again;
        QCOMPARE(settingsOf(again)->geometry(), after);

        // A place from a larger screen layout comes back whole on this one.
        m_store.setValue(setting::overlayX.key(), 1e7);
        m_store.setValue(setting::overlayY.key(), -1e7);
        m_store.setValue(setting::overlayWidth.key(), 1e8);
        WorkspaceHarness moved;
        const QRectF area = screenArea();
        QVERIFY(area.contains(settingsOf(moved)->geometry()));
        QCOMPARE(settingsOf(moved)->width(), area.width());
    }

    void screenshots_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("translation");
        QTest::newRow("transcription light") << false << false;
        QTest::newRow("translation light") << false << true;
        QTest::newRow("transcription dark") << true << false;
        QTest::newRow("translation dark") << true << true;
    }
    void screenshots() {
        QFETCH(bool, dark);
        QFETCH(bool, translation);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        m_store.setValue(setting::overlayShowsTranslation.key(), translation);
        m_store.setValue(setting::overlayLines.key(), 3);
        m_store.setValue(setting::overlayX.key(), 60);
        m_store.setValue(setting::overlayY.key(), 60);
        m_store.setValue(setting::overlayWidth.key(), 760);
        m_store.setValue(setting::overlayHeight.key(), 150);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        speak(ws.viewModel());
        QQuickWindow *overlay = openOverlay(ws);
        QVERIFY(overlay);
        QTRY_COMPARE(captionsOf(ws)->lines().size(), 3);
        QTest::qWait(300);
        const QImage caption = overlay->grabWindow();
        QVERIFY(!caption.isNull());

        // The desktop behind it is drawn here: Xvfb has no compositor to blend windows.
        QImage picture = busyBackground(QSize(880, 270));
        QPainter(&picture).drawImage(QPoint(60, 60), caption);
        const QString name =
            QStringLiteral("overlay-%1-%2")
                .arg(translation ? "translation" : "transcription", dark ? "dark" : "light");
        QVERIFY(picture.save(m_dir.filePath(name + QStringLiteral(".png"))));

        // Hovered, the unlocked overlay shows its controls and its resize corner.
        QTest::mouseMove(overlay, {overlay->width() / 2, overlay->height() / 2});
        auto *controls = overlay->findChild<QQuickItem *>(QStringLiteral("overlayControls"));
        QTRY_VERIFY(controls && controls->isVisible());
        QTest::qWait(100);
        QImage hovered = busyBackground(QSize(880, 270));
        QPainter(&hovered).drawImage(QPoint(60, 60), overlay->grabWindow());
        QVERIFY(hovered.save(m_dir.filePath(name + QStringLiteral("-hovered.png"))));

        // The panel is see-through, but mostly covers what is behind it.
        const int alpha = caption.pixelColor(caption.width() / 2, 6).alpha();
        QVERIFY2(alpha > 160 && alpha < 250, qPrintable(QString::number(alpha)));
        // Its rounded corner lets the background through entirely.
        QCOMPARE(caption.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(TstCaptionOverlayView)
#include "tst_caption_overlay_view.moc"
