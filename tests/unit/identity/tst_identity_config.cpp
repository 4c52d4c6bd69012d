// Deployment configuration, service addresses and the sign-in error texts.
#include "backend/identity/auth_error.h"
#include "backend/identity/identity_endpoints.h"
#include "backend/profile/firestore_endpoint.h"
#include "domain/deployment_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

namespace {

QByteArray fixture(const QString &name) {
    QFile file(qEnvironmentVariable("LEXAVO_TEST_DATA") + QStringLiteral("/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class TestIdentityConfig : public QObject {
    Q_OBJECT
private slots:
    void plistGivesTheIdentitySettings() {
        const GoogleServiceInfo info =
            GoogleServiceInfo::fromPlist(fixture("GoogleService-Info.plist"));
        QCOMPARE(info.clientId, QStringLiteral("123-abc.apps.googleusercontent.com"));
        QCOMPARE(info.apiKey, QStringLiteral("AIzaFake"));
        QCOMPARE(info.projectId, QStringLiteral("lexavo-prod"));
        QVERIFY(info.isComplete());
    }

    void damagedPlistIsLikeNone_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << fixture("GoogleService-Info.plist").left(200);
        QTest::newRow("json") << QByteArray("{\"CLIENT_ID\": \"x\"}");
        QTest::newRow("array root")
            << QByteArray("<plist><array><string>x</string></array></plist>");
    }
    void damagedPlistIsLikeNone() {
        QFETCH(QByteArray, data);
        const GoogleServiceInfo info = GoogleServiceInfo::fromPlist(data);
        QVERIFY(!info.isComplete());
        QCOMPARE(info, GoogleServiceInfo{});
    }

    void filesAreFoundInOrderAndTheEnvironmentWins() {
        QTemporaryDir beside, user;
        write(user.filePath("GoogleService-Info.plist"), fixture("GoogleService-Info.plist"));
        write(user.filePath("deployment.json"), fixture("deployment.json"));
        write(beside.filePath("deployment.json"), "{\"backendUrl\": \"https://beside.example\"}");

        QProcessEnvironment env;
        DeploymentConfig config = DeploymentConfig::load({beside.path(), user.path()}, env);
        QCOMPARE(config.firebase().projectId, QStringLiteral("lexavo-prod"));
        QCOMPARE(config.backendUrl(), QUrl("https://beside.example")); // first folder wins
        QCOMPARE(config.updateFeedUrl(), QUrl());

        config = DeploymentConfig::load({user.path()}, env);
        QCOMPARE(config.updateFeedUrl(), QUrl("https://lexavo.example/appcast.xml"));
        QCOMPARE(config.oauthClientSecret(), QStringLiteral("desktop-secret"));
        QCOMPARE(config.support().phone, QStringLiteral("tel:+10000000000"));
        QCOMPARE(config.support().email, QStringLiteral("help@lexavo.example"));

        env.insert("LEXAVO_BACKEND_URL", "http://127.0.0.1:8080");
        env.insert("LEXAVO_GOOGLE_SERVICE_INFO", beside.filePath("missing.plist"));
        config = DeploymentConfig::load({user.path()}, env);
        QCOMPARE(config.backendUrl(), QUrl("http://127.0.0.1:8080"));
        QVERIFY(!config.firebase().isComplete()); // an explicit path is not second-guessed
    }

    void nothingConfiguredIsNotAnError() {
        QTemporaryDir empty;
        write(empty.filePath("deployment.json"), "not json at all");
        const DeploymentConfig config = DeploymentConfig::load({empty.path()}, {});
        QVERIFY(!config.firebase().isComplete());
        QVERIFY(config.backendUrl().isEmpty());
        QCOMPARE(authErrorDescription(AuthError::MissingFirebaseClientID),
                 QStringLiteral("Firebase clientID is missing. Add GoogleService-Info.plist."));
    }

    void signInErrorMessageNamesKeychainTrouble_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("keychain");
        QTest::newRow("plain") << "The network connection was lost." << false;
        QTest::newRow("lower case") << "could not read the keychain item" << true;
        QTest::newRow("capital K") << "Keychain locked" << true;
        QTest::newRow("upper case") << "KEYCHAIN ERROR" << true;
        QTest::newRow("status code") << "OSStatus error -34018." << true;
        QTest::newRow("other code") << "OSStatus error -34019." << false;
        QTest::newRow("empty") << "" << false;
    }
    void signInErrorMessageNamesKeychainTrouble() {
        QFETCH(QString, description);
        QFETCH(bool, keychain);
        const QString expected =
            keychain ? QStringLiteral("Keyring access failed. Check that the password keyring of "
                                      "this computer is running and unlocked.")
                     : description;
        QCOMPARE(signInErrorMessage(description), expected);
    }

    void emulatorHostsAreHonouredOnThisMachineOnly_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("toolkit");
        QTest::newRow("loopback")
            << "127.0.0.1:9099"
            << "http://127.0.0.1:9099/identitytoolkit.googleapis.com/v1/accounts:lookup?key=k";
        QTest::newRow("localhost")
            << "localhost:9099"
            << "http://localhost:9099/identitytoolkit.googleapis.com/v1/accounts:lookup?key=k";
        QTest::newRow("remote")
            << "10.0.0.5:9099"
            << "https://identitytoolkit.googleapis.com/v1/accounts:lookup?key=k";
        QTest::newRow("none") << ""
                              << "https://identitytoolkit.googleapis.com/v1/accounts:lookup?key=k";
    }
    void emulatorHostsAreHonouredOnThisMachineOnly() {
        QFETCH(QString, host);
        QFETCH(QString, toolkit);
        QProcessEnvironment env;
        if (!host.isEmpty())
            env.insert("FIREBASE_AUTH_EMULATOR_HOST", host);
        const IdentityEndpoints endpoints = IdentityEndpoints::forEnvironment("k", env);
        QCOMPARE(endpoints.accountsUrl("lookup").toString(), toolkit);
        QCOMPARE(endpoints.tokenUrl().path(),
                 host.isEmpty() || host.startsWith("10.")
                     ? QStringLiteral("/v1/token")
                     : QStringLiteral("/securetoken.googleapis.com/v1/token"));
    }

    void documentIdsCannotLeaveTheirCollection() {
        const FirestoreEndpoint endpoint{QUrl("https://firestore.googleapis.com"), "p"};
        QCOMPARE(endpoint.documentUrl("users", "abc").toString(),
                 QStringLiteral("https://firestore.googleapis.com/v1/projects/p/databases/"
                                "(default)/documents/users/abc"));
        QCOMPARE(endpoint.documentUrl("users", "../admin").toEncoded(),
                 QByteArray("https://firestore.googleapis.com/v1/projects/p/databases/(default)/"
                            "documents/users/..%2Fadmin"));
        QVERIFY(!endpoint.documentUrl("users", "").isValid());
    }
};

QTEST_GUILESS_MAIN(TestIdentityConfig)
#include "tst_identity_config.moc"
