// The desktop OAuth flow against a loopback authorisation server, driven as a browser would.
#include "backend/identity/google_sign_in_client.h"
#include "fake_oauth_server.h"
#include "scripted_browser.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

// Exercises GoogleSignInClient on its own, from opening the authorisation address to the tokens or
// the error it reports. start() points the client at the fake server and stores its answer in the
// shared outcome, which the tests wait on. The scripted browser plays the user: it can rewrite
// addresses before loading them, to forge parts of the exchange, or open them without loading, to
// leave a flow hanging. Where a test checks the outcome without waiting, the client has to answer
// within the call.
struct Outcome {
    // Needed beside result, because an empty result alone could mean a failure or an answer that
    // is still to come.
    bool done = false;
    std::optional<GoogleSignInResult> result;
    QString error;
};

// Works on a copy of the address and replaces the item. The old one is removed first because
// addQueryItem appends: without that, state=abc would stay in the query next to
// state=forged-state.
QUrl withQueryItem(QUrl url, const QString &key, const QString &value) {
    QUrlQuery query(url);
    query.removeAllQueryItems(key);
    query.addQueryItem(key, value);
    url.setQuery(query);
    return url;
}

} // namespace

class TestGoogleSignIn : public QObject {
    Q_OBJECT

    FakeOAuthServer *server = nullptr;
    ScriptedBrowser *browser = nullptr;
    GoogleSignInClient *client = nullptr;
    // Written by the callback that start() passes in, and reset by init so that no test sees the
    // answer of the one before.
    Outcome outcome;

    // Configures the client anew and begins a flow without waiting for it. The default time-out is
    // long enough to stay out of the way, and tests about silence pass a short one.
    void start(Millis timeout = Millis(10000)) {
        GoogleSignInConfig config;
        config.clientId = QStringLiteral("123-desktop.apps.googleusercontent.com");
        config.clientSecret = QStringLiteral("not-so-secret");
        config.authorizationUrl = server->authorizationUrl();
        config.tokenUrl = server->tokenUrl();
        config.flowTimeout = timeout;
        client->setConfiguration(config);
        client->signIn(
            [this](const std::optional<GoogleSignInResult> &result, const QString &error) {
                outcome = {true, result, error};
            });
    }

private slots:
    void init() {
        server = new FakeOAuthServer;
        QVERIFY(server->http.isListening());
        browser = new ScriptedBrowser;
        client = new GoogleSignInClient(*browser);
        outcome = {};
    }
    void cleanup() {
        // The client was built on a reference to the browser, so it has to go first.
        delete client;
        delete browser;
        delete server;
    }

    void signInReturnsGoogleTokensAndKeepsACodeWithSlashes() {
        start();
        QTRY_VERIFY(outcome.done);
        QCOMPARE(outcome.error, QString());
        QVERIFY(outcome.result);
        QCOMPARE(outcome.result->accessToken, QStringLiteral("ya29.fake-access-token"));
        QCOMPARE(outcome.result->idToken, FakeOAuthServer::unsignedJwt(server->claims));
        // One token answer and no recorded error show that the server accepted the code as the
        // client sent it back, unchanged by its way through the redirect address.
        QCOMPARE(server->tokensIssued, 1);
        QCOMPARE(server->lastTokenError, QString());

        QCOMPARE(server->authorizations.size(), 1);
        const QUrlQuery &query = server->authorizations.first().query;
        QCOMPARE(query.queryItemValue("scope", QUrl::FullyDecoded),
                 QStringLiteral("openid email profile"));
        QCOMPARE(query.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        QVERIFY(!query.queryItemValue("state").isEmpty());
        // The loopback redirect listens on 127.0.0.1 only, never on every interface.
        const QUrl redirect(server->authorizations.first().redirectUri);
        QCOMPARE(redirect.scheme(), QStringLiteral("http"));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(browser->lastStatus, 200); // the browser tab sees the closing page
    }

    void forgedStateIsRefused() {
        // The tampering touches just the redirect back to the client, which is the address that
        // carries a code. The authorisation request has none and passes unchanged, so the server
        // still sees a genuine start of the flow.
        browser->tamper = [](const QUrl &url) {
            return url.port() != -1 && QUrlQuery(url).hasQueryItem("code")
                       ? withQueryItem(url, "state", "forged-state")
                       : url;
        };
        start();
        // The two fetches are the authorisation page and then the redirect with the forged state.
        // Waiting for the status as well makes sure the client has answered the second.
        QTRY_COMPARE(browser->fetched.size(), 2);
        QTRY_VERIFY(browser->lastStatus != 0);
        // A wrongly started token request would need a moment to reach the server, and its absence
        // cannot be waited for in any other way.
        QTest::qWait(200);
        // The code is not exchanged for tokens and the flow waits for the genuine answer.
        QCOMPARE(server->http.requests.last().path, server->authorizationUrl().path());
        QCOMPARE(server->tokensIssued, 0);
        QVERIFY(!outcome.done);
        QVERIFY(client->isSigningIn());
        // The flow is still open at this point, so the test ends it. cancel() must deliver the
        // answer before it returns.
        client->cancel();
        QVERIFY(outcome.done);
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.error, QStringLiteral("The user canceled the sign-in flow."));
    }

    void serverRefusesAVerifierThatDoesNotMatchTheChallenge() {
        // An attacker who swaps the challenge cannot redeem the code with our verifier.
        browser->tamper = [](const QUrl &url) {
            // Rewrites the challenge on its way to the authorisation page, while the client keeps
            // the verifier it generated. The mismatch therefore shows up at the token endpoint,
            // after the code has been handed out.
            return QUrlQuery(url).hasQueryItem("code_challenge")
                       ? withQueryItem(url, "code_challenge",
                                       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
                       : url;
        };
        start();
        QTRY_VERIFY(outcome.done);
        QVERIFY(!outcome.result);
        QCOMPARE(server->lastTokenError,
                 QStringLiteral("code_verifier does not match the challenge"));
        QCOMPARE(outcome.error, QStringLiteral("Google sign-in failed: Invalid code verifier."));
    }

    void refusalAndSilenceEndTheFlow_data() {
        QTest::addColumn<QString>("denyWith");
        QTest::addColumn<bool>("visits");
        QTest::addColumn<QString>("error");
        // This code gets a message of its own, the same one as for a cancelled flow. The next row
        // shows the general case, where the code is appended to a prefix: server_error becomes
        // "Google sign-in failed: server_error".
        QTest::newRow("user denies")
            << "access_denied" << true << "The user canceled the sign-in flow.";
        QTest::newRow("server error")
            << "server_error" << true << "Google sign-in failed: server_error";
        QTest::newRow("tab closed")
            << "" << false << "The sign-in took too long and was stopped. Please try again.";
    }
    void refusalAndSilenceEndTheFlow() {
        QFETCH(QString, denyWith);
        QFETCH(bool, visits);
        QFETCH(QString, error);
        server->denyWith = denyWith;
        browser->visits = visits;
        // The short time-out lets the closed tab row finish quickly. It applies to the other rows
        // too, whose refusal has to arrive within these 300 ms to give the expected message.
        start(Millis(300));
        QTRY_VERIFY(outcome.done);
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.error, error);
        QVERIFY(!client->isSigningIn());
    }

    // Deployment addresses that would carry the code, the verifier or the tokens in clear are
    // refused before anything is opened or sent.
    void plainHttpEndpointsAwayFromThisMachineAreRefused_data() {
        // An empty address stands for the fake server's own. Qt Test calls the data function
        // before init, so no server exists yet whose address could be put into the table.
        QTest::addColumn<QUrl>("authorizationUrl");
        QTest::addColumn<QUrl>("tokenUrl");
        QTest::addColumn<bool>("refused");
        const QUrl secure(QStringLiteral("https://oauth.example.org/token"));
        const QUrl clear(QStringLiteral("http://oauth.example.org/token"));
        QTest::newRow("token endpoint over http") << QUrl() << clear << true;
        QTest::newRow("authorisation endpoint over http") << clear << QUrl() << true;
        // Having the https scheme is not enough: an address without a host is refused with the
        // same message.
        QTest::newRow("token endpoint without a host")
            << QUrl() << QUrl(QStringLiteral("https:///token")) << true;
        QTest::newRow("https elsewhere") << secure << secure << false;
        QTest::newRow("http on this machine") << QUrl() << QUrl() << false;
    }
    void plainHttpEndpointsAwayFromThisMachineAreRefused() {
        QFETCH(QUrl, authorizationUrl);
        QFETCH(QUrl, tokenUrl);
        QFETCH(bool, refused);
        // Keeps the accepted rows from loading anything, so the test never contacts the example
        // host. The browser still records what it was asked to open.
        browser->visits = false;
        GoogleSignInConfig config;
        config.clientId = QStringLiteral("123-desktop.apps.googleusercontent.com");
        config.authorizationUrl =
            authorizationUrl.isEmpty() ? server->authorizationUrl() : authorizationUrl;
        config.tokenUrl = tokenUrl.isEmpty() ? server->tokenUrl() : tokenUrl;
        client->setConfiguration(config);
        client->signIn(
            [this](const std::optional<GoogleSignInResult> &result, const QString &error) {
                outcome = {true, result, error};
            });
        // Checked right after signIn without running the event loop, so a refusal has to come from
        // the call itself. An accepted flow must still be open at this point.
        QCOMPARE(outcome.done, refused);
        QCOMPARE(client->isSigningIn(), !refused);
        if (refused)
            QVERIFY(outcome.error.contains(QStringLiteral("must use https")));
        QTRY_COMPARE(browser->opened.size(), refused ? 0 : 1);
    }

    void tokenAnswerWithoutIdTokenLeavesItAbsent() {
        // At this level a missing id token is no error and the other tokens are still delivered.
        // It is AuthService that turns its absence into a message for the user.
        server->includeIdToken = false;
        start();
        QTRY_VERIFY(outcome.done);
        QVERIFY(outcome.result);
        QVERIFY(!outcome.result->idToken);
    }

    void secondSignInSupersedesTheFirst() {
        // The first flow is left waiting for a visit, so it is still open when the second begins.
        // Visits are then switched on again for the second.
        browser->visits = false;
        start();
        browser->visits = true;
        Outcome second;
        client->signIn(
            [&second](const std::optional<GoogleSignInResult> &result, const QString &error) {
                second = {true, result, error};
            });
        // No wait comes before this check: the first caller must have been answered, without a
        // result, by the time the second signIn call returns.
        QVERIFY(outcome.done);
        QVERIFY(!outcome.result);
        QTRY_VERIFY(second.done);
        QVERIFY(second.result);
        QCOMPARE(server->tokensIssued, 1);
    }
};

QTEST_GUILESS_MAIN(TestGoogleSignIn)
#include "tst_google_sign_in.moc"
