/*
 * Puts the Firebase token verifier through forged, malformed and mistimed tokens, key caching and
 * rotation, failing key servers and emulator mode. Tokens come from two signers that live as long
 * as the test object, while each test or data row gets a new loopback key server publishing only
 * key-a. Most tests build a verifier with makeVerifier() and wait for its callback in verifyNow().
 * The counts of key requests are part of the expected results, so an extra verification or fetch
 * in a test changes its numbers.
 */
#include "firebase/firebase_token_verifier.h"
#include "key_server.h"
#include "test_signer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QTest>

using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString project = QStringLiteral("lexavo-test");
const QString demoProject = QStringLiteral("demo-lexavo");

// A refused set of options ends the process, so callers may dereference the result unchecked.
// Tests that expect a refusal call create() themselves. The 30 s default keeps a second fetch out
// of a short test, and tests that want refetching pass 0ms.
std::unique_ptr<FirebaseTokenVerifier> makeVerifier(const QUrl &keys, const QString &projectId,
                                                    std::chrono::milliseconds refetch = 30s,
                                                    bool emulator = false) {
    FirebaseVerifierOptions options;
    options.projectId = projectId;
    options.keysUrl = keys;
    options.emulator = emulator;
    options.minRefetchInterval = refetch;
    QString error;
    auto verifier = FirebaseTokenVerifier::create(options, &error);
    if (!verifier)
        qFatal("verifier refused its options: %s", qPrintable(error));
    return verifier;
}

// Runs the asynchronous verification to its end: the identity, or an empty string when refused.
std::optional<QString> verifyNow(const TokenVerifier &verifier, const QString &token) {
    // A separate flag is needed because an empty identity is a proper answer, namely a refusal,
    // and must not look like no answer yet.
    bool answered = false;
    std::optional<QString> identity;
    // The callback writes to locals by reference. It cannot outlive them, since a timeout below
    // aborts the process instead of returning.
    verifier.verifyAsync(token, [&](std::optional<QString> result) {
        answered = true;
        identity = std::move(result);
    });
    if (!QTest::qWaitFor([&] { return answered; }, 5000))
        qFatal("the verifier never answered");
    return identity;
}

// An undefined value removes the claim, and anything else, null included, adds or replaces it. The
// claims are taken by value, so the caller's object can serve as the base for many rows.
QJsonObject with(QJsonObject claims, const QString &name, const QJsonValue &value) {
    if (value.isUndefined())
        claims.remove(name);
    else
        claims.insert(name, value);
    return claims;
}

// Builds a token whose HMAC is correct for `secret`. Its header names key-a, so a verifier that
// let the token choose HS256 and used the published certificate as the secret would find a
// matching signature.
QString hs256(const QByteArray &secret, const QJsonObject &payload) {
    const QByteArray header = TestSigner::base64Url(R"({"alg":"HS256","kid":"key-a","typ":"JWT"})");
    const QByteArray input =
        header + '.' + TestSigner::base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    const QByteArray mac =
        QMessageAuthenticationCode::hash(input, secret, QCryptographicHash::Sha256);
    return QString::fromLatin1(input + '.' + TestSigner::base64Url(mac));
}

} // namespace

class TestFirebaseTokenVerifier : public QObject {
    Q_OBJECT

    TestSigner keyA{QStringLiteral("key-a")};
    TestSigner keyB{QStringLiteral("key-b")};
    std::unique_ptr<KeyServer> server;

private slots:
    // A fresh server per test so that its request count is the test's own.
    void init() {
        server = std::make_unique<KeyServer>();
        server->publish({&keyA});
    }

    void tokenChecks_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("accepted");
        // Every row starts from this one set of claims, so a refused row differs from the accepted
        // one only in what its name says.
        const QJsonObject claims = TestSigner::claims(project);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QString valid = keyA.sign({}, claims);
        const QStringList parts = valid.split('.');

        QTest::newRow("valid") << valid << true;
        // The kid given here overrides key-b's own, so the key lookup succeeds and the signature
        // check alone has to refuse the token.
        QTest::newRow("signed by another key under key-a's kid")
            << keyB.sign({{"kid", "key-a"}}, claims) << false;
        // The header and signature are those of the valid token, so the signature no longer
        // matches the signed bytes.
        QTest::newRow("payload changed after signing")
            << parts[0] + '.' +
                   QString::fromLatin1(TestSigner::base64Url(
                       QJsonDocument(with(claims, "sub", "someone-else")).toJson())) +
                   '.' + parts[2]
            << false;
        // Four base64 characters hold three bytes, which leaves 253 of the 256 signature bytes.
        // The rest still decodes cleanly and must fail on its length or value.
        QTest::newRow("signature cut short") << valid.chopped(4) << false;
        QTest::newRow("kid not published") << keyB.sign({}, claims) << false;
        // A numeric kid counts as present, so sign() does not put its own in. The verifier meets a
        // kid that is not a string.
        QTest::newRow("no kid") << keyA.sign({{"kid", QJsonValue(5)}}, claims) << false;
        QTest::newRow("alg none outside emulator mode")
            << TestSigner::unsignedToken(claims) << false;
        // The signature is a genuine RS256 one, so the refusal has to come from the alg in the
        // header.
        QTest::newRow("alg none with a valid signature")
            << keyA.sign({{"alg", "none"}}, claims) << false;
        QTest::newRow("alg HS256 keyed with the public certificate")
            << hs256(keyA.certificatePem(), claims) << false;
        // One second past exp is already too late: expiry gets no leeway here.
        QTest::newRow("expired") << keyA.sign({}, with(claims, "exp", now - 1)) << false;
        QTest::newRow("no exp") << keyA.sign({}, with(claims, "exp", {})) << false;
        QTest::newRow("issued in the future")
            << keyA.sign({}, with(claims, "iat", now + 600)) << false;
        // 20 s ahead is accepted and 600 s ahead refused, so the tolerated skew lies between the
        // two.
        QTest::newRow("issued within the clock skew")
            << keyA.sign({}, with(claims, "iat", now + 20)) << true;
        QTest::newRow("signed in in the future")
            << keyA.sign({}, with(claims, "auth_time", now + 600)) << false;
        QTest::newRow("no auth_time") << keyA.sign({}, with(claims, "auth_time", {})) << false;
        // Out-of-range times are refused before they are converted to whole seconds.
        QTest::newRow("iat far before 1970") << keyA.sign({}, with(claims, "iat", -1e300)) << false;
        QTest::newRow("iat before 1970") << keyA.sign({}, with(claims, "iat", -1)) << false;
        // The lowest 64-bit integer is about -9.22e18, so -1e19 cannot be converted to one.
        QTest::newRow("auth_time beyond 64 bits")
            << keyA.sign({}, with(claims, "auth_time", -1e19)) << false;
        QTest::newRow("exp beyond 64 bits") << keyA.sign({}, with(claims, "exp", 1e19)) << false;
        // This is the first second of the year 10000 in UTC. It fits easily in 64 bits, so the
        // overflow check alone would let it through.
        QTest::newRow("exp after the year 9999")
            << keyA.sign({}, with(claims, "exp", 253402300800.0)) << false;
        QTest::newRow("exp a string")
            << keyA.sign({}, with(claims, "exp", QString::number(now + 600))) << false;
        // JSON numbers may have fractions, and both times are in range: half a second ago for iat
        // and about ten minutes ahead for exp.
        QTest::newRow("times with fractions")
            << keyA.sign({}, with(with(claims, "iat", now - 0.5), "exp", now + 600.25)) << true;
        QTest::newRow("aud of another project")
            << keyA.sign({}, with(claims, "aud", "other-project")) << false;
        // The list does hold the right project, yet aud has to be a plain string.
        QTest::newRow("aud as a list")
            << keyA.sign({}, with(claims, "aud", QJsonArray{project})) << false;
        QTest::newRow("iss of another project")
            << keyA.sign({}, with(claims, "iss", "https://securetoken.google.com/other")) << false;
        QTest::newRow("iss of another issuer")
            << keyA.sign({}, with(claims, "iss", "https://accounts.google.com")) << false;
        QTest::newRow("empty sub") << keyA.sign({}, with(claims, "sub", "")) << false;
        QTest::newRow("sub a number") << keyA.sign({}, with(claims, "sub", 42)) << false;
        // This row and the next pin the limit: 128 characters pass, 129 do not.
        QTest::newRow("sub of 129 characters")
            << keyA.sign({}, with(claims, "sub", QString(129, 'u'))) << false;
        QTest::newRow("sub of 128 characters")
            << keyA.sign({}, with(claims, "sub", QString(128, 'u'))) << true;
        QTest::newRow("empty token") << QString() << false;
        QTest::newRow("two parts") << parts[0] + '.' + parts[1] << false;
        // The first three parts are a valid token, so the extra part alone must cause the refusal.
        QTest::newRow("four parts") << valid + ".e30" << false;
        QTest::newRow("bad base64 header") << "@@@." + parts[1] + '.' + parts[2] << false;
        QTest::newRow("header not JSON") << QString::fromLatin1(TestSigner::base64Url("not json")) +
                                                '.' + parts[1] + '.' + parts[2]
                                         << false;
        QTest::newRow("payload a JSON array")
            << parts[0] + '.' + QString::fromLatin1(TestSigner::base64Url("[1,2]")) + '.' + parts[2]
            << false;
        // Appending one character outside ASCII to a valid token must not be dropped or converted
        // away into a valid one.
        QTest::newRow("non-ASCII") << valid + QStringLiteral("é") << false;
    }

    void tokenChecks() {
        QFETCH(QString, token);
        QFETCH(bool, accepted);
        // A new verifier holds no keys, so a row never profits from keys fetched for an earlier
        // one.
        const auto verifier = makeVerifier(server->url(), project);
        const std::optional<QString> identity = verifyNow(*verifier, token);
        QCOMPARE(identity.has_value(), accepted);
        if (accepted)
            QCOMPARE(identity->isEmpty(), false);
    }

    // The asynchronous call comes first because it fetches the keys. verify() answers at once and
    // relies on them being held already.
    void identityIsTheUid() {
        const auto verifier = makeVerifier(server->url(), project);
        QCOMPARE(verifyNow(*verifier, keyA.sign({}, TestSigner::claims(project, "uid-7"))),
                 QStringLiteral("uid-7"));
        // Once the keys are held the synchronous answer agrees.
        QCOMPARE(verifier->verify(keyA.sign({}, TestSigner::claims(project, "uid-8"))),
                 QStringLiteral("uid-8"));
    }

    void keysAreFetchedOnceAndKeptForTheirMaxAge() {
        // With no minimum interval, refetching is permitted at any moment, so a count of 1 shows
        // that the held keys were reused.
        const auto verifier = makeVerifier(server->url(), project, 0ms);
        const QString token = keyA.sign({}, TestSigner::claims(project));
        int answers = 0;
        for (int i = 0; i < 3; ++i) // all waiting on the same first fetch
            verifier->verifyAsync(token, [&](std::optional<QString> id) { answers += id ? 1 : 0; });
        // The event loop runs only from here, so all three calls were made before the first fetch
        // could finish. Each must get its own answer, from a single request.
        QTRY_COMPARE(answers, 3);
        QVERIFY(verifyNow(*verifier, token));
        QCOMPARE(server->requests(), 1);

        // An answer that may not be kept is fetched again when next needed.
        server->publish({&keyA}, 0);
        const auto uncached = makeVerifier(server->url(), project, 0ms);
        QVERIFY(verifyNow(*uncached, token));
        QVERIFY(verifyNow(*uncached, token));
        // The count continues from the first half: 1 request there, plus one for each of the two
        // verifications whose keys had a max age of 0.
        QCOMPARE(server->requests(), 3);
    }

    void rotatedKeyIsFetchedOnceForItsUnknownKid() {
        const auto verifier = makeVerifier(server->url(), project, 0ms);
        QVERIFY(verifyNow(*verifier, keyA.sign({}, TestSigner::claims(project))));
        QCOMPARE(verifier->keyFetchCount(), 1);

        // The verifier still holds the set with key-a only. The key-b token below names a kid
        // missing from it, which triggers the second fetch.
        server->publish({&keyA, &keyB});
        QVERIFY(verifyNow(*verifier, keyB.sign({}, TestSigner::claims(project))));
        QCOMPARE(verifier->keyFetchCount(), 2);
        QVERIFY(verifyNow(*verifier, keyA.sign({}, TestSigner::claims(project))));
        // Both keys came with the second fetch, so returning to key-a costs nothing.
        QCOMPARE(verifier->keyFetchCount(), 2);

        TestSigner stranger(QStringLiteral("key-c"));
        QVERIFY(!verifyNow(*verifier, stranger.sign({}, TestSigner::claims(project))));
        // key-c is never published. The verifier fetches once more to look for it, making 3, and
        // then refuses instead of trying again.
        QCOMPARE(verifier->keyFetchCount(), 3);
    }

    void unknownKidsCannotFloodTheKeyServer() {
        const auto verifier = makeVerifier(server->url(), project); // 30 s between refetches
        QVERIFY(verifyNow(*verifier, keyA.sign({}, TestSigner::claims(project))));
        // From here on the server could supply key-b, but the verifier would have to fetch again
        // to learn of it.
        server->publish({&keyA, &keyB});
        for (int i = 0; i < 5; ++i) {
            const QString kid = QStringLiteral("made-up-%1").arg(i);
            QVERIFY(!verifyNow(*verifier, keyB.sign({{"kid", kid}}, TestSigner::claims(project))));
        }
        // Even the published key-b is refused until the 30 s have passed. That delay after a
        // rotation is the price of the limit, and the count of 1 shows that none of the six
        // unknown kids caused a request.
        QVERIFY(!verifyNow(*verifier, keyB.sign({}, TestSigner::claims(project))));
        QCOMPARE(server->requests(), 1);
    }

    void unreachableOrBrokenKeyServerRefuses_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("closed port") << QString();
        QTest::newRow("not a key set") << QStringLiteral("/nothing-here");
    }

    void unreachableOrBrokenKeyServerRefuses() {
        QFETCH(QString, path);
        // An empty path stands for the closed port. The other row reaches the running key server
        // at a path that yields no key set.
        const QUrl url = path.isEmpty() ? QUrl(QStringLiteral("http://127.0.0.1:1/certs"))
                                        : server->url().resolved(QUrl(path));
        const auto verifier = makeVerifier(url, project, 0ms);
        // The token itself is valid, so without usable keys the verifier must refuse, and must
        // still answer within verifyNow()'s 5 s.
        QVERIFY(!verifyNow(*verifier, keyA.sign({}, TestSigner::claims(project))));
    }

    void unsignedTokensOnlyForDemoProjectsInEmulatorMode_data() {
        QTest::addColumn<QString>("projectId");
        QTest::addColumn<bool>("emulator");
        QTest::addColumn<QJsonObject>("claims");
        QTest::addColumn<bool>("accepted");
        // The claims name the demo project, so the first two rows differ only in the mode.
        const QJsonObject claims = TestSigner::claims(demoProject);
        QTest::newRow("demo project, emulator mode") << demoProject << true << claims << true;
        QTest::newRow("demo project, not in emulator mode")
            << demoProject << false << claims << false;
        // Emulator mode waives the signature but not the other checks: project, expiry, subject
        // and time range still apply in this and the following rows.
        QTest::newRow("emulator mode, token of another demo project")
            << demoProject << true << TestSigner::claims("demo-other") << false;
        QTest::newRow("emulator mode, expired")
            << demoProject << true << with(claims, "exp", QDateTime::currentSecsSinceEpoch() - 10)
            << false;
        QTest::newRow("emulator mode, no sub")
            << demoProject << true << with(claims, "sub", {}) << false;
        QTest::newRow("emulator mode, issued at -1e300")
            << demoProject << true << with(claims, "iat", -1e300) << false;
    }

    void unsignedTokensOnlyForDemoProjectsInEmulatorMode() {
        QFETCH(QString, projectId);
        QFETCH(bool, emulator);
        QFETCH(QJsonObject, claims);
        QFETCH(bool, accepted);
        const auto verifier = makeVerifier(server->url(), projectId, 30s, emulator);
        QCOMPARE(verifyNow(*verifier, TestSigner::unsignedToken(claims)).has_value(), accepted);
        // Unsigned tokens are settled without the key server, whether accepted or refused.
        QCOMPARE(server->requests(), 0);
    }

    void emulatorModeIsRefusedForRealProjects_data() {
        QTest::addColumn<QString>("projectId");
        QTest::newRow("real project") << project;
        // Having "demo-" somewhere in the name is not enough to count as a demo project.
        QTest::newRow("demo inside the name") << QStringLiteral("my-demo-project");
        QTest::newRow("no project") << QString();
    }

    void emulatorModeIsRefusedForRealProjects() {
        QFETCH(QString, projectId);
        FirebaseVerifierOptions options;
        options.projectId = projectId;
        options.emulator = true;
        QString error;
        // The refusal comes when the verifier is created, before any token is seen, and has to
        // explain itself in `error`.
        QVERIFY(!FirebaseTokenVerifier::create(options, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFirebaseTokenVerifier)
#include "tst_firebase_token_verifier.moc"
