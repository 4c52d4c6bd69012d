/*
 * Brings a real workspace window into one state after another, saves a picture of each and checks
 * chosen pixels, texts and item geometry. A test first fills the shared preference store, then
 * builds a harness, feeds it words or clicks, and calls shoot(), which returns the image the later
 * pixel checks read. Item positions go through sceneOf() to pixel() or hasColourNear(), so they
 * follow the layout and the screen's pixel ratio. The store, the history and the newest fake
 * socket are members, because the setup callback installed once in initTestCase() reaches them for
 * later workspaces.
 */
#include "backend/update/appcast_updater.h"
#include "backend/update/update_service.h"
#include "fakes.h"
#include "history_samples.h"
#include "loopback_http_server.h"
#include "presentation/history/history_browser.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "recording_url_opener.h"
#include "token_builders.h"
#include "views/theme.h"
#include "workspace_harness.h"

#include <QDir>
#include <QFont>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

using namespace lexavo;
using namespace std::chrono_literals;

// Pictures of the workspace drawn by the OpenGL renderer (run under Xvfb), written to the build
// tree for people to look at, with a few pixels checked against the theme.
class TstWorkspaceScreenshots : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    // Set once in initTestCase(), below the directory the test is run from.
    QDir m_dir;
    // Does not own the socket: ownership moves to the session services. The QPointer turns null by
    // itself when the socket is destroyed.
    QPointer<FakeTranscriptionStream> m_socket; ///< the socket of the newest workspace
    // Signed-in user for stalledSession(). It is a member, so the pointer handed to the view model
    // outlives that test's workspace, and init() does not reset it.
    FakeAuthState m_auth;
    std::unique_ptr<HistoryStore> m_history; ///< given to the workspaces made while it is set

    // The wait is in real milliseconds and keeps the event loop running. The image is returned
    // even when it could not be written, so a full or read-only disk costs a warning and the pixel
    // checks still run.
    QImage shoot(WorkspaceHarness &ws, const QString &name) {
        // Let animations settle and a frame of the final state reach the screen.
        QTest::qWait(450);
        const QImage image = ws.grab();
        if (!image.save(m_dir.filePath(name + QStringLiteral(".png"))))
            qWarning("could not write %s", qPrintable(name));
        return image;
    }

    // Takes a point in scene units and scales it to device pixels. With a ratio of 2, the point
    // (293, 400) reads pixel (586, 800); fractions are rounded to the nearest pixel.
    static QColor pixel(const QImage &image, QPointF at) {
        return image.pixelColor((at * image.devicePixelRatio()).toPoint());
    }

    // Tries the point itself and one scene unit to either side, and allows each channel to differ
    // by 4, which absorbs blending at thin lines. A wanted red of 239 is met by 235 to 243. Alpha
    // is not compared.
    static bool hasColourNear(const QImage &image, QPointF at, const QColor &want) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor got = pixel(image, at + QPointF(dx, 0));
            if (qAbs(got.red() - want.red()) <= 4 && qAbs(got.green() - want.green()) <= 4 &&
                qAbs(got.blue() - want.blue()) <= 4)
                return true;
        }
        // Names the colour at the middle point only, not those of its two neighbours.
        qWarning("wanted %s near (%g, %g), found %s", qPrintable(want.name()), at.x(), at.y(),
                 qPrintable(pixel(image, at).name()));
        return false;
    }

    static QPointF sceneOf(const QQuickItem *item, QPointF local) {
        return item->mapToScene(local);
    }

    // Fills both panes: four final lines with their translations, then a pending pair. The two
    // lists are read with the same index, so a line added to one needs its partner in the other.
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
            // Gives speakers 1, 2, 1, 2, so no two neighbouring lines share a speaker.
            // largestText() counts on at least three rows coming out of this.
            const qint64 speaker = i % 2 + 1;
            vm->ingestTokens(
                {tok(lines[i], true, speaker), tl(translated[i], true, speaker, "es")});
            // The test clock only moves by hand here. 400 ms per line stays far below the 4 s that
            // resumedDivider() uses to get a long pause.
            WorkspaceHarness::clock().advance(400ms);
        }
        // Left unfinished, so the pictures also show words that are not final yet. Speaker 1
        // follows a last line from speaker 2.
        vm->ingestTokens({tok(QStringLiteral(" And next"), false, 1),
                          tl(QStringLiteral(" Y luego"), false, 1, "es")});
    }

private slots:
    void initTestCase() {
        // stalledSession() and updateDialog() scale their own timings by the same 10; change the
        // factor in all three places together.
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(10), [this](SessionServices &s) {
            auto socket = std::make_unique<FakeTranscriptionStream>();
            // Taken before the move below, after which the local pointer is empty.
            m_socket = socket.get();
            s.socket = std::move(socket);
            // Null unless a test has set m_history. The services get a plain pointer, so the store
            // has to stay alive as long as the workspace using it.
            s.history = m_history.get();
        });
        m_auth.user = AuthUser{QStringLiteral("uid-1"),
                               QStringLiteral("ada@example.com"),
                               QStringLiteral("Ada"),
                               {},
                               QStringLiteral("id-token")};
        m_dir.setPath(QDir::currentPath() + QStringLiteral("/screenshots"));
        // Creates the directory itself along with missing parents, and succeeds if it is already
        // there. Pictures from an earlier run are overwritten by name, not removed.
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
        qInfo("screenshots in %s", qPrintable(m_dir.path()));
    }
    // Assigns into the existing object rather than replacing it, so the address given to prepare()
    // stays valid while each test row starts with default preferences.
    void init() { m_store = MemoryPreferenceStore(); }

    // Also called by the other light and dark tests, so a row added here runs in all of them.
    // Those tests build picture names from the flag, not from the row's name.
    void idle_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void idle() {
        QFETCH(bool, dark);
        // The scheme is stored as a number, 2 for dark and 1 for light, and is written before the
        // workspace is built.
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        const QImage image = shoot(ws, dark ? "idle-empty-dark" : "idle-empty-light");
        // rgb() gives an opaque value, so comparisons made with it are exact in red, green and
        // blue and ignore alpha.
        const auto role = [dark](Theme::Role r) { return Theme::role(r, dark).rgb(); };

        // The main area's margin beside the sidebar and the toolbar strip show the window
        // background.
        QCOMPARE(pixel(image, {276 + 17, 400}).rgb(), role(Theme::Role::Background));
        // A fixed scene position, unlike the points below that are mapped from items: a layout
        // change that puts something here breaks the check.
        QCOMPARE(pixel(image, {600, 8}).rgb(), role(Theme::Role::Background));
        // The pane outline, half-way down the transcription pane's left edge (the 1-point line
        // may fall on either pixel next to the edge).
        const QQuickItem *pane = ws.item(QStringLiteral("transcriptionPane"));
        const QPointF edge = sceneOf(pane, {0, pane->height() / 2});
        QVERIFY(hasColourNear(image, edge, Theme::role(Theme::Role::ControlBorder, dark)));
        // The start control's capsule is the accent in both schemes.
        const QQuickItem *start = ws.item(QStringLiteral("startControlBackground"));
        QVERIFY(start);
        // At half height the rounded end reaches furthest left, so 8 units in from the edge is
        // already inside the fill.
        QCOMPARE(pixel(image, sceneOf(start, {8, start->height() / 2})).rgb(),
                 role(Theme::Role::Accent));
    }

    // Plays the script without authentication; stalledSession() configures it first and gets the
    // fake socket instead.
    void session_data() { idle_data(); }
    void session() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->startRecording(); // the demo script plays
        // Waits until three translations have arrived, so the picture does not show a session that
        // has barely begun.
        QTRY_VERIFY(vm->translationModel()->count() >= 3);
        // The start control has to be gone before the picture, or the stop control might be caught
        // during the change.
        QTRY_VERIFY(ws.item(QStringLiteral("startControl")) == nullptr);
        const QImage image = shoot(ws, dark ? "session-dark" : "session-light");
        const QQuickItem *stop = ws.item(QStringLiteral("stopControl"));
        QVERIFY(stop->isVisible());
        // The expected red is a fixed value for both schemes, not a theme role.
        QCOMPARE(pixel(image, sceneOf(stop, {6, stop->height() / 2})).rgb(),
                 QColor(0xEF, 0x44, 0x44).rgb());
        vm->stopRecording();
    }

    // The high-contrast variants of both schemes, with a conversation and the sidebar.
    void highContrast_data() { idle_data(); }
    void highContrast() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        m_store.setValue(setting::highContrast.key(), true);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        ingestConversation(ws.viewModel());
        const QImage image = shoot(ws, dark ? "high-contrast-dark" : "high-contrast-light");
        // The third argument picks the high-contrast palette; without it the expected colours
        // would be those of the ordinary scheme.
        const auto role = [dark](Theme::Role r) { return Theme::role(r, dark, true).rgb(); };
        QCOMPARE(pixel(image, {600, 8}).rgb(), role(Theme::Role::Background));
        const QQuickItem *start = ws.item(QStringLiteral("startControlBackground"));
        QVERIFY(start);
        QCOMPARE(pixel(image, sceneOf(start, {8, start->height() / 2})).rgb(),
                 role(Theme::Role::Accent));
        // The row that switches it says so.
        const QQuickItem *row = ws.item(QStringLiteral("contrastRow"));
        QVERIFY(row && row->property("checked").toBool());
    }

    // Captions at the largest size: every row as tall as its wrapped text, none over another.
    void largestText() {
        // The same 44 is expected below as the pixel size of each paragraph's font.
        m_store.setValue(setting::fontSize.key(), 44);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        ingestConversation(ws.viewModel());
        QTest::qWait(300);
        shoot(ws, QStringLiteral("largest-text-light"));
        for (const char *list : {"transcriptionList", "translationList"}) {
            const QQuickItem *view = ws.item(QString::fromLatin1(list));
            QVERIFY(view);
            QList<QQuickItem *> rows;
            const auto *content = view->property("contentItem").value<QQuickItem *>();
            // The content item can hold children other than rows, and hidden rows kept for reuse,
            // so both the object name and the visibility are checked.
            for (QQuickItem *row : content->childItems())
                if (row->objectName() == QLatin1String("segmentRow") && row->isVisible())
                    rows.append(row);
            // The list's name doubles as the failure message, telling which pane came up short.
            QVERIFY2(rows.size() >= 3, list);
            // Child items come in no promised visual order, and the overlap check below compares
            // each row with the next one down.
            std::sort(rows.begin(), rows.end(),
                      [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const auto *paragraph =
                    rows[i]->findChild<QQuickItem *>(QStringLiteral("paragraph"));
                QVERIFY(paragraph);
                QCOMPARE(paragraph->property("font").value<QFont>().pixelSize(), 44);
                // A paragraph lower than its content would have its last lines clipped.
                QVERIFY2(paragraph->height() >= paragraph->property("contentHeight").toReal(),
                         "a paragraph is cut short");
                QVERIFY(paragraph->x() + paragraph->width() <= view->width());
                // Half a unit is allowed for rounding: a row ending at 120.4 may be followed by
                // one at 120, but not by one at 119.8. The last row has no successor to compare
                // with.
                if (i + 1 < rows.size())
                    QVERIFY2(rows[i]->y() + rows[i]->height() <= rows[i + 1]->y() + 0.5,
                             "two rows overlap");
            }
        }
    }

    // Both lines come from speaker 1, so only the pause can separate them. The second holds tags
    // and an ampersand, to show in the picture how such text is drawn; the one thing asserted is
    // the pause flag on the last segment.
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
        // The kind travels as an int column and is cast back in banners().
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
        // The row's name becomes part of the file name, as in banner-warning.png, so it has to be
        // unique and fit for a file name.
        shoot(ws, QStringLiteral("banner-") + QString::fromLatin1(QTest::currentDataTag()));
        const QQuickItem *box = ws.item(QStringLiteral("bannerBox"));
        // The long warning text is the hard case: it has to wrap inside 360 units rather than
        // widen the box.
        QVERIFY(box->width() <= 360);
    }

    void compactWithPanes() {
        m_store.setValue(setting::showNotepad.key(), true);
        m_store.setValue(setting::preferredColorScheme.key(), 2);
        WorkspaceHarness ws({1120, 720});
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // Without this check a changed width limit would go unnoticed and the picture would no
        // longer show the compact layout.
        QVERIFY(ws.content()->property("compact").toBool());
        // A toggle, so it opens the pane only because the pane starts closed.
        ws.surfaces()->togglePane(OpenSurfaces::Pane::Dictionary);
        ingestConversation(ws.viewModel());
        shoot(ws, QStringLiteral("compact-floating-panes-dark"));
    }

    void stalledSession_data() { idle_data(); }
    // Runs a session on the fake socket, lets it stall, and recovers it with Retry. Authentication
    // is configured before recording starts.
    void stalledSession() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->configureAuthentication(&m_auth);
        vm->startRecording();
        ingestConversation(vm);
        // Plays the server's part: the error's text is what the banner is expected to show.
        emit m_socket->stalled({StatusReason::ServerError, QStringLiteral("unauthorized")});
        QTRY_VERIFY(ws.item(QStringLiteral("bannerRetry")));
        const QImage image = shoot(ws, dark ? "stalled-dark" : "stalled-light");
        QVERIFY(ws.text(QStringLiteral("liveIndicatorText")).startsWith(QStringLiteral("STALLED")));
        QCOMPARE(ws.text(QStringLiteral("bannerMessage")), QStringLiteral("unauthorized"));
        // The badge turns red; the banner waits with its Retry.
        const QQuickItem *badge = ws.item(QStringLiteral("liveIndicator"));
        QVERIFY(hasColourNear(image, sceneOf(badge, {13, badge->height() / 2}), QColor("#EF4444")));
        // Waits 200 ms beyond the scaled dismissal time, so a banner on the usual timer would be
        // gone by now. This one has to stay until the reader acts.
        QTest::qWait(int(Timing{}.scaledDown(10).bannerDismiss.count()) + 200);
        QVERIFY(ws.item(QStringLiteral("banner"))->isVisible());
        QVERIFY(ws.click(QStringLiteral("bannerRetry")));
        // One start came from startRecording() and the second from Retry, on the same socket. It
        // is compared without waiting, so the click has to lead to the new start directly.
        QCOMPARE(m_socket->starts.size(), 2);
        QTRY_VERIFY(
            ws.text(QStringLiteral("liveIndicatorText")).startsWith(QStringLiteral("LIVE")));
    }

    void updateDialog_data() { idle_data(); }
    void updateDialog() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        // The server, the network manager and the link recorder are declared before the workspace,
        // so they are destroyed after it and the updater never outlives what it uses.
        LoopbackHttpServer feed;
        // The request is ignored: whatever is asked for, the same feed comes back.
        feed.setHandler([](const RecordedRequest &) {
            return QHttpServerResponse(
                "application/rss+xml",
                "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/"
                "sparkle\"><channel><item><title>Lexavo 0.2.0</title>"
                "<sparkle:version>0.2.0</sparkle:version><description><![CDATA["
                "<h3>What's new</h3><ul><li><b>Faster</b> captions in long meetings</li>"
                "<li>Fewer dropped words after a reconnect</li></ul>"
                "<p>Read the <a href=\"https://lexavo.example/notes\">full notes</a>."
                "<img src=\"https://tracker.example/p.png\"><script>alert(1)</script></p>"
                "]]></description><enclosure url=\"https://lexavo.example/lexavo-0.2.0.tar.gz\" "
                "length=\"1\"/></item></channel></rss>");
        });
        QNetworkAccessManager network;
        RecordingUrlOpener links;
        // Claims version 0.1.0 against the feed's 0.2.0, so there is an update to offer.
        const auto makeUpdater = [&] {
            auto *updater = new AppcastUpdater(feed.url(QStringLiteral("/appcast.xml")),
                                               QStringLiteral("0.1.0"), &network);
            return std::make_unique<UpdateService>(updater, Timing{}.scaledDown(10), links);
        };
        WorkspaceHarness ws({1280, 800}, makeUpdater);
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // The control appears only once the feed has been fetched and read, hence the click that
        // waits for it.
        QVERIFY(ws.clickWhenShown(QStringLiteral("updateControl")));
        QTRY_VERIFY(ws.item(QStringLiteral("releaseNotes")));
        const QString notes = ws.text(QStringLiteral("releaseNotes"));
        QVERIFY(notes.contains(QStringLiteral("<b>Faster</b>")));
        // Searches the whole text, not just tags: a sample note with the word "description" would
        // fail too, since it contains "script".
        QVERIFY(!notes.contains(QStringLiteral("script")) &&
                !notes.contains(QStringLiteral("img")));
        const QImage image = shoot(ws, dark ? "update-dialog-dark" : "update-dialog-light");
        const QQuickItem *download = ws.item(QStringLiteral("downloadButton"));
        QVERIFY(hasColourNear(image, sceneOf(download, {download->width() / 2, 4}),
                              Theme::role(Theme::Role::Accent, dark)));
        QVERIFY(ws.click(QStringLiteral("downloadButton")));
        // Compares the whole list, so exactly one address may have been opened: the enclosure's,
        // not the link inside the notes.
        QCOMPARE(links.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://lexavo.example/lexavo-0.2.0.tar.gz"))});
    }

    // The kept sessions: the list, a search with its marked words, a session opened at the
    // line found, its two panes side by side.
    void history_data() { idle_data(); }
    void history() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        QTemporaryDir dir;
        m_history = openSampleHistory(dir.filePath(QStringLiteral("history.sqlite")));
        // Locals are destroyed in reverse order: first the workspace, then this guard closes the
        // store, and last the temporary directory is removed. Moving the guard below the workspace
        // would take the store away while it is still in use.
        const auto forget = qScopeGuard([this] { m_history.reset(); });
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        HistoryBrowser *browser = ws.viewModel()->history();
        const QString scheme = QString::fromLatin1(dark ? "dark" : "light");
        QVERIFY(ws.click(QStringLiteral("historyRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("historySessionRow")));
        shoot(ws, QStringLiteral("history-list-") + scheme);

        // Set on the browser directly instead of typed; the results are then waited for, as they
        // need not be there at once.
        browser->setQuery(QStringLiteral("cafe zurich"));
        QTRY_VERIFY(ws.item(QStringLiteral("historyResultRow")));
        shoot(ws, QStringLiteral("history-search-") + scheme);
        QVERIFY(ws.click(QStringLiteral("historyResultRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("historySessionView")));
        shoot(ws, QStringLiteral("history-session-") + scheme);
        const QQuickItem *left = ws.item(QStringLiteral("historyTranscription"));
        const QQuickItem *right = ws.item(QStringLiteral("historyTranslation"));
        // The right pane has to begin at or beyond the left pane's right edge, and the next check
        // wants their tops level. Empty braces stand for an item's own top left corner.
        QVERIFY(sceneOf(right, {}).x() >= sceneOf(left, {left->width(), 0}).x());
        QCOMPARE(sceneOf(right, {}).y(), sceneOf(left, {}).y());
    }

    // The shortcuts sheet (F1), and a control showing the keyboard's focus.
    void keyboard_data() { idle_data(); }
    void keyboard() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        ws.window()->requestActivate(); // shortcuts belong to the active window
        QVERIFY(QTest::qWaitForWindowActive(ws.window()));
        // Focus is moved with Tab before F1 opens the sheet. Only the sheet's presence is
        // asserted; the look of the focus is left to the picture.
        QTest::keyClick(ws.window(), Qt::Key_Tab);
        QTest::keyClick(ws.window(), Qt::Key_Tab);
        QTest::keyClick(ws.window(), Qt::Key_F1);
        QTRY_VERIFY(ws.item(QStringLiteral("shortcutsSheet")));
        shoot(ws,
              QStringLiteral("shortcuts-sheet-") + QString::fromLatin1(dark ? "dark" : "light"));
    }
};

// Runs initTestCase() once, then init() before each data row. The generated code is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstWorkspaceScreenshots)
#include "tst_workspace_screenshots.moc"
