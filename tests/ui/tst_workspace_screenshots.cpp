#include "session/preference_store.h"
#include "session/session_settings.h"
#include "token_builders.h"
#include "views/theme.h"
#include "workspace_harness.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

using namespace lexavo;
using namespace std::chrono_literals;

// Pictures of the workspace drawn by the OpenGL renderer (run under Xvfb), written to the build
// tree for people to look at, with a few pixels checked against the theme.
class TstWorkspaceScreenshots : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QDir m_dir;

    QImage shoot(WorkspaceHarness &ws, const QString &name) {
        // Let animations settle and a frame of the final state reach the screen.
        QTest::qWait(450);
        const QImage image = ws.grab();
        if (!image.save(m_dir.filePath(name + QStringLiteral(".png"))))
            qWarning("could not write %s", qPrintable(name));
        return image;
    }

    static QColor pixel(const QImage &image, QPointF at) {
        return image.pixelColor((at * image.devicePixelRatio()).toPoint());
    }

    static bool hasColourNear(const QImage &image, QPointF at, const QColor &want) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor got = pixel(image, at + QPointF(dx, 0));
            if (qAbs(got.red() - want.red()) <= 4 && qAbs(got.green() - want.green()) <= 4 &&
                qAbs(got.blue() - want.blue()) <= 4)
                return true;
        }
        qWarning("wanted %s near (%g, %g), found %s", qPrintable(want.name()), at.x(), at.y(),
                 qPrintable(pixel(image, at).name()));
        return false;
    }

    static QPointF sceneOf(const QQuickItem *item, QPointF local) {
        return item->mapToScene(local);
    }

    static void ingestConversation(TranscriptionViewModel *vm) {
        const QStringList lines{QStringLiteral(" Good morning everyone, thanks for joining."),
                                QStringLiteral(" Let's start with the quarterly numbers."),
                                QStringLiteral(" Revenue grew by twelve percent."),
                                QStringLiteral(" That is better than we planned.")};
        const QStringList translated{QStringLiteral(" Buenos días a todos, gracias por venir."),
                                     QStringLiteral(" Empecemos con las cifras trimestrales."),
                                     QStringLiteral(" Los ingresos crecieron un doce por ciento."),
                                     QStringLiteral(" Es mejor de lo que planeamos.")};
        for (int i = 0; i < lines.size(); ++i) {
            const qint64 speaker = i % 2 + 1;
            vm->ingestTokens(
                {tok(lines[i], true, speaker), tl(translated[i], true, speaker, "es")});
            WorkspaceHarness::clock().advance(400ms);
        }
        vm->ingestTokens({tok(QStringLiteral(" And next"), false, 1),
                          tl(QStringLiteral(" Y luego"), false, 1, "es")});
    }

private slots:
    void initTestCase() {
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(10));
        m_dir.setPath(QDir::currentPath() + QStringLiteral("/screenshots"));
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
        qInfo("screenshots in %s", qPrintable(m_dir.path()));
    }
    void init() { m_store = MemoryPreferenceStore(); }

    void idle_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void idle() {
        QFETCH(bool, dark);
        m_store.setValue(SessionSettings::preferredColorSchemeKey, dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        const QImage image = shoot(ws, dark ? "idle-empty-dark" : "idle-empty-light");
        const auto role = [dark](Theme::Role r) { return Theme::role(r, dark).rgb(); };

        // The main area's margin beside the sidebar and the toolbar strip show the window
        // background.
        QCOMPARE(pixel(image, {276 + 17, 400}).rgb(), role(Theme::Role::Background));
        QCOMPARE(pixel(image, {600, 8}).rgb(), role(Theme::Role::Background));
        // The pane outline, half-way down the transcription pane's left edge (the 1-point line
        // may fall on either pixel next to the edge).
        const QQuickItem *pane = ws.item(QStringLiteral("transcriptionPane"));
        const QPointF edge = sceneOf(pane, {0, pane->height() / 2});
        QVERIFY(hasColourNear(image, edge, Theme::role(Theme::Role::ControlBorder, dark)));
        // The start control's capsule is the accent in both schemes.
        const QQuickItem *start = ws.item(QStringLiteral("startControlBackground"));
        QVERIFY(start);
        QCOMPARE(pixel(image, sceneOf(start, {8, start->height() / 2})).rgb(),
                 role(Theme::Role::Accent));
    }

    void session_data() { idle_data(); }
    void session() {
        QFETCH(bool, dark);
        m_store.setValue(SessionSettings::preferredColorSchemeKey, dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->startRecording(); // the demo script plays
        QTRY_VERIFY(vm->translationModel()->count() >= 3);
        QTRY_VERIFY(ws.item(QStringLiteral("startControl")) == nullptr);
        const QImage image = shoot(ws, dark ? "session-dark" : "session-light");
        const QQuickItem *stop = ws.item(QStringLiteral("stopControl"));
        QVERIFY(stop->isVisible());
        QCOMPARE(pixel(image, sceneOf(stop, {6, stop->height() / 2})).rgb(),
                 QColor(0xEF, 0x44, 0x44).rgb());
        vm->stopRecording();
    }

    void resumedDivider() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        ingestConversation(vm);
        vm->ingestTokens({tok(QStringLiteral(" So, to sum up."), true, 1)});
        WorkspaceHarness::clock().advance(4s); // the same speaker after a long pause
        vm->ingestTokens({tok(QStringLiteral(" After the break: <b>markup</b> & more."), true, 1)});
        QTRY_VERIFY(vm->transcriptionSegments().last().hadLongPauseBefore);
        shoot(ws, QStringLiteral("resumed-divider-light"));
    }

    void banners_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << int(NotificationKind::Success) << QStringLiteral("Connected");
        QTest::newRow("warning") << int(NotificationKind::Warning)
                                 << QStringLiteral("Firebase token is unavailable; backend sync is "
                                                   "disabled. Sessions play the demo script until "
                                                   "you sign in again with a usable account.");
        QTest::newRow("error") << int(NotificationKind::Error)
                               << QStringLiteral("Connection failed");
    }
    void banners() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        ws.viewModel()->setNotification(BackendNotification{NotificationKind(kind), message});
        QTRY_VERIFY(ws.item(QStringLiteral("banner"))->isVisible());
        shoot(ws, QStringLiteral("banner-") + QString::fromLatin1(QTest::currentDataTag()));
        const QQuickItem *box = ws.item(QStringLiteral("bannerBox"));
        QVERIFY(box->width() <= 360);
    }

    void compactWithPanes() {
        m_store.setValue(SessionSettings::showNotepadKey, true);
        m_store.setValue(SessionSettings::preferredColorSchemeKey, 2);
        WorkspaceHarness ws({1120, 720});
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(ws.content()->property("compact").toBool());
        ws.content()->setProperty("showDictionarySheet", true);
        ingestConversation(ws.viewModel());
        shoot(ws, QStringLiteral("compact-floating-panes-dark"));
    }
};

QTEST_MAIN(TstWorkspaceScreenshots)
#include "tst_workspace_screenshots.moc"
