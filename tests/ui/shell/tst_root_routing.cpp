// The window's screens follow the real AuthService, signed in through the loopback OAuth
// server and the Firebase Auth emulator (started by the CTest fixture).
#include "app/qml/root_router.h"
#include "app/qml/workspace_services.h"
#include "backend/identity/credential_store.h"
#include "backend/identity/firebase_auth_client.h"
#include "backend/update/appcast_updater.h"
#include "backend/update/update_service.h"
#include "fake_oauth_server.h"
#include "loopback_http_server.h"
#include "recording_url_opener.h"
#include "scripted_browser.h"
#include "shell_window.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using Route = RootRouter::Route;

namespace {

QString emulatorHost() {
    QFile file(qEnvironmentVariable("LEXAVO_AUTH_EMULATOR_STATE") + QStringLiteral("/host"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

class TestRootRouting : public QObject {
    Q_OBJECT

    QString host;
    QNetworkAccessManager network;
    std::unique_ptr<FakeOAuthServer> oauth;
    std::unique_ptr<ScriptedBrowser> browser;
    std::unique_ptr<CredentialStore> store; ///< plays the keyring across "launches"

    AuthService *makeService() {
        QProcessEnvironment env;
        env.insert(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"), host);
        const GoogleServiceInfo info{QStringLiteral("123-desktop.apps.googleusercontent.com"),
                                     QStringLiteral("fake-api-key"), QStringLiteral("demo-lexavo")};
        auto *identity = new FirebaseAuthClient(IdentityEndpoints::forEnvironment(info.apiKey, env),
                                                store.get(), &network);
        GoogleSignInConfig google;
        google.authorizationUrl = oauth->authorizationUrl();
        google.tokenUrl = oauth->tokenUrl();
        google.flowTimeout = Millis(5000);
        return new AuthService(info, google, identity, new GoogleSignInClient(*browser), this);
    }

    // Workspaces get an updater reading `feed`, which offers 0.2.0 to this 0.1.0.
    void installUpdater(LoopbackHttpServer &feed, RecordingUrlOpener *links) {
        feed.setHandler([](const RecordedRequest &) {
            return QHttpServerResponse(
                "application/rss+xml",
                "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/"
                "sparkle\"><channel><item><title>Lexavo</title><sparkle:version>0.2.0</"
                "sparkle:version>"
                "<description>Faster captions.</description><enclosure "
                "url=\"https://example.com/lexavo-0.2.0.tar.gz\" "
                "length=\"1\"/></item></channel></rss>");
        });
        ShellWindow::setUpdaterMaker([this, &feed, links] {
            auto *updater = new AppcastUpdater(feed.url(QStringLiteral("/appcast.xml")),
                                               QStringLiteral("0.1.0"), &network);
            return std::make_unique<UpdateService>(updater, Timing{}.scaledDown(5), *links);
        });
    }

    // An earlier launch signed in and left its refresh token in the store.
    void storeSignedInUser() {
        AuthService *earlier = makeService();
        earlier->signInWithGoogle();
        QTRY_COMPARE_WITH_TIMEOUT(earlier->state(), AuthService::State::SignedIn, 10000);
        delete earlier;
    }

    static void click(ShellWindow &shell, const char *objectName) {
        QQuickItem *item = shell.find(objectName);
        QVERIFY(item);
        // A press lands only once the screen has faded in and laid out.
        QTRY_COMPARE(shell.slot("signInSlot")->opacity(), 1.0);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(shell.window(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() {
        host = emulatorHost();
        QVERIFY2(!host.isEmpty(), "the Auth emulator fixture did not start");
        ShellWindow::prepare();
    }
    void init() {
        oauth = std::make_unique<FakeOAuthServer>();
        // A new Google account per test: the emulator keeps its users for the whole run.
        const QString sub = QString::number(QRandomGenerator::global()->generate64());
        oauth->claims[QStringLiteral("sub")] = sub;
        oauth->claims[QStringLiteral("email")] = QStringLiteral("ada+%1@example.com").arg(sub);
        browser = std::make_unique<ScriptedBrowser>();
        store = std::make_unique<CredentialStore>(
            QStringLiteral("Lexavo Desktop shell test %1").arg(QCoreApplication::applicationPid()));
    }
    void cleanup() {
        ShellWindow::setUpdaterMaker(nullptr);
        qDeleteAll(findChildren<AuthService *>(Qt::FindDirectChildrenOnly));
        store->remove();
        store.reset();
        browser.reset();
        oauth.reset();
    }

    void coldStartWithStoredIdentityGoesStraightToWorkspace() {
        storeSignedInUser();

        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QCOMPARE(shell.router()->route(), Route::Loading);
        QVERIFY(shell.screen("loadingSlot"));
        QSignalSpy signInShown(shell.slot("signInSlot"), SIGNAL(activeChanged()));
        QList<Route> routes;
        connect(shell.router(), &RootRouter::routeChanged, this,
                [&] { routes.append(shell.router()->route()); });

        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("workspaceSlot"), 10000);
        QCOMPARE(routes, QList<Route>{Route::Workspace});
        QCOMPARE(signInShown.size(), 0);
        QVERIFY(shell.find("workspace"));
        // The loading screen fades out and is released.
        QTRY_VERIFY(!shell.screen("loadingSlot"));
    }

    void demoOpensTheWorkspaceAndRestoresNobody() {
        storeSignedInUser();

        AuthService *auth = makeService();
        ShellWindow shell(auth, QSize(1280, 800), true);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QCOMPARE(shell.router()->route(), Route::Workspace);
        QTRY_VERIFY(shell.find("workspace"));
        auto *vm = shell.find("workspace")->property("viewModel").value<TranscriptionViewModel *>();
        QVERIFY(vm);
        QVERIFY(vm->isRecording());
        QVERIFY(vm->isDemoRunning());
        QTRY_VERIFY(!vm->transcriptionSegments().isEmpty());
        QCOMPARE(auth->state(), AuthService::State::Unknown); // the stored user stays stored
        QVERIFY(!shell.screen("signInSlot"));
        QCOMPARE(shell.window()->minimumSize(), QSize(1120, 720));
    }

    // The browser tab was closed: the user ends the wait from the sign-in screen.
    void aPendingSignInCanBeCancelled() {
        browser->visits = false;
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("signInSlot"), 5000);
        QVERIFY(!shell.find("cancelSignInButton")->isVisible());
        click(shell, "signInButton");
        QCOMPARE(auth->state(), AuthService::State::SigningIn);
        QQuickItem *cancel = shell.find("cancelSignInButton");
        QTRY_VERIFY(cancel->isVisible() && cancel->width() > 0);
        QTest::mouseClick(
            shell.window(), Qt::LeftButton, {},
            cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        QCOMPARE(auth->state(), AuthService::State::SignedOut);
        QVERIFY(!cancel->isVisible());
        QVERIFY(shell.find("signInError")->isVisible());
        QVERIFY(shell.find("signInButton")->isEnabled()); // ready for another try
    }

    void coldStartWithoutIdentityShowsSignIn() {
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QCOMPARE(shell.router()->route(), Route::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(shell.router()->route(), Route::SignIn, 5000);
        QVERIFY(shell.screen("signInSlot"));
        QTRY_VERIFY(!shell.screen("loadingSlot"));
        QCOMPARE(shell.window()->minimumSize(), QSize(720, 560));
        QCOMPARE(auth->errorMessage(), QString()); // a restore with nothing stored says nothing
        QVERIFY(!shell.find("signInError")->isVisible());
    }

    void failedSignInShowsItsErrorInTheSameLoginView() {
        oauth->includeIdToken = false; // Google answers without an ID token
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("signInSlot"), 5000);
        const QPointer<QQuickItem> loginView = shell.screen("signInSlot");
        QSignalSpy routes(shell.router(), &RootRouter::routeChanged);
        QSignalSpy states(auth, &AuthService::stateChanged);

        click(shell, "signInButton");
        QCOMPARE(auth->state(), AuthService::State::SigningIn);
        QCOMPARE(shell.find("signInButtonText")->property("text").toString(),
                 QStringLiteral("Signing in…"));
        QVERIFY(shell.find("signInSpinner")->isVisible());
        QVERIFY(!shell.find("signInButton")->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(auth->state(), AuthService::State::SignedOut, 10000);
        QVERIFY(!auth->errorMessage().isEmpty());
        QCOMPARE(shell.screen("signInSlot"), loginView.data()); // never replaced
        QCOMPARE(routes.size(), 0);
        QQuickItem *error = shell.find("signInError");
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), auth->errorMessage());
        // The message may quote the identity provider: shown as typed, never as markup.
        QCOMPARE(error->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(shell.find("signInButtonText")->property("text").toString(),
                 QStringLiteral("Continue with Google"));

        // The next attempt hides the old error at once.
        click(shell, "signInButton");
        QCOMPARE(auth->state(), AuthService::State::SigningIn);
        QVERIFY(!error->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(auth->state(), AuthService::State::SignedOut, 10000);
    }

    void signOutFadesBackToLoginViewAndReleasesTheWorkspace() {
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("signInSlot"), 5000);
        click(shell, "signInButton");
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("workspaceSlot"), 10000);
        QTRY_VERIFY(!shell.screen("signInSlot")); // the sign-in screen is released once faded
        const QPointer<QQuickItem> workspace = shell.screen("workspaceSlot");
        const QPointer<QObject> viewModel =
            shell.find("workspace")->property("viewModel").value<QObject *>();
        QVERIFY(viewModel);

        auth->signOut();
        QCOMPARE(shell.router()->route(), Route::SignIn);
        // Both screens are drawn while they cross-fade.
        QVERIFY(shell.screen("signInSlot"));
        QVERIFY(workspace);
        QTRY_VERIFY(!workspace);
        QVERIFY(!viewModel); // the workspace took its view model with it
        QCOMPARE(shell.slot("signInSlot")->opacity(), 1.0);
        QVERIFY(shell.find("signInButton")->isEnabled());
    }

    void updateControlAndDialogFollowTheWorkspaceUpdater() {
        LoopbackHttpServer feed;
        RecordingUrlOpener links;
        installUpdater(feed, &links);
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("signInSlot"), 5000);
        click(shell, "signInButton");
        QTRY_VERIFY_WITH_TIMEOUT(shell.find("workspace"), 10000);
        QQuickItem *control = shell.find("updateControl");
        QVERIFY(control);
        QVERIFY(!control->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(control->isVisible(), 3000);
        QCOMPARE(feed.requests.size(), 1);

        // The control's action: a check whose answer the updater's own dialog shows.
        QMetaObject::invokeMethod(control, "clicked");
        QObject *dialog = shell.window()->findChild<QObject *>(QStringLiteral("updateDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 3000);
        QCOMPARE(feed.requests.size(), 2);
        QQuickItem *download = shell.find("downloadButton");
        QVERIFY(download && download->isVisible());
        QMetaObject::invokeMethod(download, "clicked");
        QCOMPARE(links.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://example.com/lexavo-0.2.0.tar.gz"))});
    }

    void signOutBeforeTheFirstUpdateCheckMakesNone() {
        LoopbackHttpServer feed;
        RecordingUrlOpener links;
        installUpdater(feed, &links);
        AuthService *auth = makeService();
        ShellWindow shell(auth);
        QVERIFY2(shell.isReady(), qPrintable(shell.errors()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.screen("signInSlot"), 5000);
        click(shell, "signInButton");
        QTRY_COMPARE_WITH_TIMEOUT(auth->state(), AuthService::State::SignedIn, 10000);
        auth->signOut();
        QTRY_VERIFY(!shell.screen("workspaceSlot"));
        QTest::qWait(600); // past the shrunken first-check delay
        QCOMPARE(feed.requests.size(), 0);
    }
};

QTEST_MAIN(TestRootRouting)
#include "tst_root_routing.moc"
