// AuthService end to end: the scripted browser, the loopback authorisation server and the
// real Firebase Auth emulator (started by the CTest fixture).
#include "backend/identity/auth_service.h"
#include "backend/identity/credential_store.h"
#include "backend/identity/firebase_auth_client.h"
#include "fake_oauth_server.h"
#include "scripted_browser.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

// Drives AuthService through sign-in, token refresh, session restore, failure and sign-out, with
// the fake OAuth server standing in for Google and the Auth emulator for Firebase. The scripted
// browser follows the authorisation address, the fake server issues the tokens, and the Firebase
// client exchanges them at the emulator and uses the credential store. Each test gets a fresh
// server, browser, store object and account, while services made within one test share the store,
// so a second service acts as a restart. A recording callback takes the place of the login sync.
const QString projectId = QStringLiteral("demo-lexavo");

// Reads the address from a file named host in the directory given by the environment variable,
// trimming the trailing line break. An unreadable file gives an empty string, which initTestCase
// turns into a failure of the whole suite.
QString emulatorHost() {
    QFile file(qEnvironmentVariable("LEXAVO_AUTH_EMULATOR_STATE") + QStringLiteral("/host"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QString();
}

// Takes the middle of the three dot-separated parts of a JWT, so "aa.bb.cc" yields "bb", and
// decodes it as base64url JSON. The signature is not checked, and a malformed token gives an empty
// object whose claims compare as empty strings.
QJsonObject jwtClaims(const QString &token) {
    const QByteArray payload = token.section(QLatin1Char('.'), 1, 1).toLatin1();
    return QJsonDocument::fromJson(QByteArray::fromBase64(payload, QByteArray::Base64UrlEncoding))
        .object();
}

} // namespace

class TestAuthService : public QObject {
    Q_OBJECT

    QString host;
    // Shared by the Firebase clients and by disableUser, and kept for the whole run rather than
    // made anew for each test.
    QNetworkAccessManager network;
    FakeOAuthServer *oauth = nullptr;
    ScriptedBrowser *browser = nullptr;
    CredentialStore *store = nullptr; ///< shared across services, like the keyring across runs
    // Users handed to the login sync by any service of the current test, in order of arrival. init
    // clears the list, so the counts are per test.
    QList<AuthUser> syncs;

    GoogleServiceInfo firebase() const {
        return {QStringLiteral("123-desktop.apps.googleusercontent.com"),
                QStringLiteral("fake-api-key"), projectId};
    }

    // Wires a service to the fake endpoints. The emulator host goes in through a local
    // QProcessEnvironment, so the environment of the process stays untouched. Each call gives an
    // independent service that shares store, browser and network with the others.
    AuthService *makeService(GoogleServiceInfo info) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"), host);
        auto *identity = new FirebaseAuthClient(IdentityEndpoints::forEnvironment(info.apiKey, env),
                                                store, &network);
        GoogleSignInConfig google;
        google.authorizationUrl = oauth->authorizationUrl();
        google.tokenUrl = oauth->tokenUrl();
        // Shorter than the ten seconds signIn waits, so a flow that gets stuck ends with its own
        // time-out before the test's wait runs out.
        google.flowTimeout = Millis(5000);
        // The service becomes a direct child of the test object, which is how cleanup finds it
        // without the tests keeping a list.
        auto *service =
            new AuthService(info, google, identity, new GoogleSignInClient(*browser), this);
        service->setLoginSync([this](const AuthUser &user) { syncs.append(user); });
        return service;
    }
    AuthService *makeService() { return makeService(firebase()); }

    // Runs a sign-in until the service leaves SigningIn, whether it succeeded or not. After a
    // failure the returned user is empty, so tests that need a signed-in user check the uid, and
    // the failure tests look at the service instead.
    AuthUser signIn(AuthService *service) {
        service->signInWithGoogle();
        // QTRY_VERIFY_WITH_TIMEOUT leaves the enclosing function with a plain return when it
        // fails, which does not compile in a function that returns a value. The lambda returns
        // void and gives it a place to do so. A time-out therefore marks the test as failed but
        // still runs the lines below.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(service->state() != AuthService::State::SigningIn, 10000);
        }();
        const auto user = service->signedInUser();
        return user.value_or(AuthUser{});
    }

    // The emulator's admin API (the "owner" bearer is its documented stand-in for admin rights).
    void disableUser(const QString &uid) {
        QNetworkRequest request(QUrl(QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/"
                                                    "projects/%2/accounts:update")
                                         .arg(host, projectId)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer owner");
        const QJsonObject body{{"localId", uid}, {"disableUser", true}};
        QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
        // Creating the spy after the post misses nothing, because the reply reports its end from
        // the event loop, which first runs again in wait().
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

private slots:
    void initTestCase() {
        host = emulatorHost();
        QVERIFY2(!host.isEmpty(), "the Auth emulator fixture did not start");
    }
    void init() {
        oauth = new FakeOAuthServer;
        // A new Google account per test: the emulator keeps its users for the whole run.
        const QString sub = QString::number(QRandomGenerator::global()->generate64());
        // The email is built from the same random number, so neither the subject nor the address
        // collides with an account left by an earlier test.
        oauth->claims[QStringLiteral("sub")] = sub;
        oauth->claims[QStringLiteral("email")] = QStringLiteral("ada+%1@example.com").arg(sub);
        browser = new ScriptedBrowser;
        // The process id in the name keeps runs at the same time out of each other's entries.
        // Within one run the name is the same for each test, so cleanup has to remove the entry.
        store = new CredentialStore(
            QStringLiteral("Lexavo Desktop test %1").arg(QCoreApplication::applicationPid()), this);
        syncs.clear();
    }
    void cleanup() {
        // Without this the refresh token of one test would be found by the next, and
        // restoreWithoutStoredUserSignsOut would have a user to restore.
        store->remove();
        // Services go before the store and the browser, because the clients inside them were built
        // on those two objects.
        qDeleteAll(findChildren<AuthService *>(Qt::FindDirectChildrenOnly));
        delete store;
        delete browser;
        delete oauth;
    }

    void signInWithGoogleReachesSignedInAndSyncsOnce() {
        AuthService *auth = makeService();
        // Attached before the sign-in starts, since the change to SigningIn would otherwise be
        // missed and the count of two below would not hold.
        QSignalSpy states(auth, &AuthService::stateChanged);
        const AuthUser user = signIn(auth);
        QCOMPARE(auth->state(), AuthService::State::SignedIn);
        QCOMPARE(auth->errorMessage(), QString());
        QVERIFY(!user.uid.isEmpty());
        QCOMPARE(user.email, oauth->claims.value("email").toString());
        QCOMPARE(user.displayName, QStringLiteral("Ada Lovelace"));
        QCOMPARE(user.photoURL, QUrl(QStringLiteral("https://example.com/ada.png")));
        // Ties the token to the account: the user id inside the Firebase token must be the one the
        // service reports.
        QCOMPARE(jwtClaims(user.idToken).value("user_id").toString(), user.uid);
        QCOMPARE(states.size(), 2); // signingIn, signedIn
        QTRY_COMPARE(syncs.size(), 1);
        QCOMPARE(syncs.first(), user);
    }

    void forcedRefreshYieldsAFreshTokenForTheSameUser() {
        AuthService *auth = makeService();
        const AuthUser user = signIn(auth);
        QTest::qWait(1100); // tokens carry whole seconds; let the issue time move on
        std::optional<QString> refreshed;
        bool done = false;
        // The callback writes to locals by reference, so the test has to wait for it before it
        // returns. The separate done flag tells an answer without a token from no answer yet.
        auth->idToken(true, [&](const std::optional<QString> &token) {
            refreshed = token;
            done = true;
        });
        QTRY_VERIFY(done);
        QVERIFY(refreshed);
        QVERIFY(*refreshed != user.idToken);
        QCOMPARE(jwtClaims(*refreshed).value("user_id").toString(), user.uid);

        TextResult provided;
        // tokenProvider returns a function that takes the callback, hence the second pair of
        // parentheses. The wait asks for an answer that is both free of error and not empty.
        auth->tokenProvider(false)([&](const TextResult &result) { provided = result; });
        QTRY_VERIFY(provided.ok() && !provided.text.isEmpty());
    }

    // A sign-in that starts while a token refresh is on its way answers those waiting for it,
    // and later refreshes work again.
    void signInDuringARefreshAnswersItsWaiters() {
        QProcessEnvironment env;
        env.insert(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"), host);
        // Works on FirebaseAuthClient directly, as the test needs a second sign-in to begin while
        // a refresh is pending and has to see the answer each caller gets.
        FirebaseAuthClient client(IdentityEndpoints::forEnvironment(firebase().apiKey, env), store,
                                  &network);
        // Both sign-ins use the same claims and so the same account. What is tested is the overlap
        // of the requests, not a change of user.
        const QString google = FakeOAuthServer::unsignedJwt(oauth->claims);
        bool signedIn = false;
        const auto signInDone = [&](const std::optional<FirebaseUser> &user, const QString &) {
            signedIn = user.has_value();
        };
        client.signInWithGoogle(google, {}, signInDone);
        QTRY_VERIFY(signedIn);

        std::optional<TextResult> pending;
        client.idToken(true, [&](const TextResult &result) { pending = result; });
        // Reset so that the wait further down sees the second sign-in and not the success of the
        // first.
        signedIn = false;
        client.signInWithGoogle(google, {}, signInDone);
        // A plain QVERIFY without an event loop in between: the waiting refresh must be answered
        // with an error inside the signInWithGoogle call itself, not when some reply arrives
        // later.
        QVERIFY(pending && !pending->ok());
        QTRY_VERIFY(signedIn);
        std::optional<TextResult> later;
        // A client that still took the abandoned refresh for running would leave this callback
        // without an answer, and the wait below would fail.
        client.idToken(true, [&](const TextResult &result) { later = result; });
        QTRY_VERIFY(later);
        QVERIFY(later->ok() && !later->text.isEmpty());
    }

    void restoreUsesTheStoredRefreshToken() {
        const AuthUser user = signIn(makeService());
        QVERIFY(!user.uid.isEmpty());

        // The second service knows nothing of the first except through the shared store. It starts
        // as Unknown and stays there until restoreSession is called.
        AuthService *restarted = makeService(); // a new start of the application
        QCOMPARE(restarted->state(), AuthService::State::Unknown);
        restarted->restoreSession();
        QTRY_COMPARE(restarted->state(), AuthService::State::SignedIn);
        const AuthUser restored = *restarted->signedInUser();
        QCOMPARE(restored.uid, user.uid);
        QCOMPARE(restored.email, user.email);
        QCOMPARE(restored.displayName, user.displayName);
        // One sync came from the sign-in and one from the restore, so a restored session is
        // reported to the backend as well.
        QTRY_COMPARE(syncs.size(), 2);
    }

    void restoreWithARefusedRefreshTokenIsSilent_data() {
        QTest::addColumn<bool>("disable");
        QTest::newRow("disabled user") << true;
        QTest::newRow("unknown token") << false;
    }
    void restoreWithARefusedRefreshTokenIsSilent() {
        // The two rows break the session from opposite ends. Disabling the user leaves the stored
        // token as it was and makes the emulator refuse it, while the other row overwrites the
        // stored token with one the emulator does not know.
        QFETCH(bool, disable);
        const AuthUser user = signIn(makeService());
        if (disable)
            disableUser(user.uid);
        else
            store->write(QStringLiteral("not-a-refresh-token"));

        AuthService *restarted = makeService();
        restarted->restoreSession();
        QTRY_COMPARE(restarted->state(), AuthService::State::SignedOut);
        // The user did not ask for anything at this point, so a failed restore ends in SignedOut
        // without a message.
        QCOMPARE(restarted->errorMessage(), QString());
        // Starts with a value so that an empty result can come only from the callback. With an
        // empty start the wait would pass before the store had been read.
        std::optional<QString> left = QStringLiteral("unread");
        store->read(this, [&](const std::optional<QString> &token) { left = token; });
        QTRY_VERIFY(!left); // a revoked token is not tried again at the next start
    }

    void restoreWithoutStoredUserSignsOut() {
        AuthService *auth = makeService();
        auth->restoreSession();
        QTRY_COMPARE(auth->state(), AuthService::State::SignedOut);
        QCOMPARE(auth->errorMessage(), QString());
    }

    void identityWithoutEmailGivesEmptyEmail() {
        // Must happen before the sign-in, as the claims feed the token the fake server issues. A
        // missing email is expected to give an empty string and not to fail the sign-in.
        oauth->claims.remove(QStringLiteral("email"));
        const AuthUser user = signIn(makeService());
        QVERIFY(!user.uid.isEmpty());
        QCOMPARE(user.email, QString());
    }

    void failuresEndSignedOutWithTheirMessage_data() {
        QTest::addColumn<QString>("denyWith");
        QTest::addColumn<bool>("idToken");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("message");
        // Here the service gets a default GoogleServiceInfo, so the missing client id is reported
        // whatever the fake server would answer.
        QTest::newRow("no configuration")
            << "" << true << false << "Firebase clientID is missing. Add GoogleService-Info.plist.";
        QTest::newRow("no id token") << "" << false << true << "Google did not return an id token.";
        QTest::newRow("cancelled")
            << "access_denied" << true << true << "The user canceled the sign-in flow.";
        // The capital K checks that the error code is matched without regard to case and turned
        // into the keyring message instead of being shown as it stands.
        QTest::newRow("keychain in any case")
            << "Keychain_unavailable" << true << true
            << "Keyring access failed. Check that the password keyring of this computer is "
               "running and unlocked.";
    }
    void failuresEndSignedOutWithTheirMessage() {
        QFETCH(QString, denyWith);
        QFETCH(bool, idToken);
        QFETCH(bool, configured);
        QFETCH(QString, message);
        oauth->denyWith = denyWith;
        oauth->includeIdToken = idToken;
        AuthService *auth = makeService(configured ? firebase() : GoogleServiceInfo{});
        signIn(auth);
        QCOMPARE(auth->state(), AuthService::State::SignedOut);
        QCOMPARE(auth->errorMessage(), message);
        // A failed attempt must not reach the backend as a login.
        QVERIFY(syncs.isEmpty());

        // The next attempt clears the message as it starts.
        oauth->denyWith.clear();
        QSignalSpy messages(auth, &AuthService::errorMessageChanged);
        auth->signInWithGoogle();
        // Read without waiting, so the changes must happen within the call. A configured service
        // clears the old message and goes on signing in, which is one signal. An unconfigured one
        // clears it, fails at once and sets it again, which is two.
        QCOMPARE(messages.size(), configured ? 1 : 2); // cleared, then set again if it fails
        QCOMPARE(auth->state(),
                 configured ? AuthService::State::SigningIn : AuthService::State::SignedOut);
    }

    void noBrowserFailsAtOnce() {
        // Makes the scripted browser report that it could not be started, so no answer can ever
        // come back through the redirect.
        browser->starts = false;
        AuthService *auth = makeService();
        auth->signInWithGoogle();
        // Well before the flow's own time-out.
        QTRY_COMPARE_WITH_TIMEOUT(auth->state(), AuthService::State::SignedOut, 1000);
        QCOMPARE(auth->errorMessage(),
                 QStringLiteral("Could not open a web browser for Google sign-in."));
    }

    void cancelWhileTheBrowserIsOpen() {
        // The browser records the address but does not load it, which leaves the flow waiting for
        // the redirect.
        browser->visits = false;
        AuthService *auth = makeService();
        auth->signInWithGoogle();
        // Cancelling before the address is opened would test a different moment. Once it is open,
        // cancelSignIn has to take effect within the call, as the next lines check without
        // waiting.
        QTRY_COMPARE(browser->opened.size(), 1);
        auth->cancelSignIn();
        QCOMPARE(auth->state(), AuthService::State::SignedOut);
        QCOMPARE(auth->errorMessage(), QStringLiteral("The user canceled the sign-in flow."));
    }

    void missingPresenterFailsBeforeTheBrowserOpens() {
        AuthService *auth = makeService();
        // Replaces the check for a window with one that fails. The message must be there as soon
        // as signInWithGoogle returns, and no address may have been opened.
        auth->setPresenterCheck([] { return false; });
        auth->signInWithGoogle();
        QCOMPARE(auth->errorMessage(),
                 QStringLiteral("Could not find a window to present the Google sign-in sheet."));
        QVERIFY(browser->opened.isEmpty());
    }

    void signOutForgetsTheUserAndItsTokens() {
        AuthService *auth = makeService();
        signIn(auth);
        auth->signOut();
        QCOMPARE(auth->state(), AuthService::State::SignedOut);
        QCOMPARE(auth->errorMessage(), QString());
        QVERIFY(!auth->signedInUser());

        // Starts with a value so that the check proves the callback ran. After sign-out it has to
        // run within the idToken call, because nothing here waits for it.
        std::optional<QString> token = QStringLiteral("unset");
        auth->idToken(true, [&](const std::optional<QString> &value) { token = value; });
        QVERIFY(!token);
        TextResult provided;
        auth->tokenProvider(true)([&](const TextResult &result) { provided = result; });
        QCOMPARE(provided.error, QStringLiteral("No authenticated Firebase user is available."));

        auth->signOut(); // already signed out: stays so
        QCOMPARE(auth->state(), AuthService::State::SignedOut);

        // A new service on the same store ends up signed out, which shows that signOut removed the
        // stored refresh token and did not just forget the user in memory.
        AuthService *restarted = makeService();
        restarted->restoreSession();
        QTRY_COMPARE(restarted->state(), AuthService::State::SignedOut);
    }
};

QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
