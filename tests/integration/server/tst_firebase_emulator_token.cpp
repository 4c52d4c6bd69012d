/*
 * Signs up a new account at a running Auth emulator over HTTP and then offers the ID token it
 * returns to two verifiers that differ only in their emulator option. initTestCase() runs once and
 * stores the token and the account's uid, which both data rows then share. The verifier in
 * emulator mode has to answer with that uid, the other with no identity.
 */
#include "firebase/firebase_token_verifier.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUuid>

using namespace lexavo::server;

// A real ID token of the Firebase Auth emulator (started by the identity tests' fixture for the
// "demo-lexavo" project) is accepted only in emulator mode.
class TestFirebaseEmulatorToken : public QObject {
    Q_OBJECT

    QString idToken;
    QString uid;

private slots:
    void initTestCase() {
        // The fixture leaves the emulator's address in a file named host. If the variable is unset
        // the path becomes "/host", and a file that cannot be opened fails the whole test case
        // here.
        QFile file(qEnvironmentVariable("LEXAVO_AUTH_EMULATOR_STATE") + QStringLiteral("/host"));
        QVERIFY2(file.open(QIODevice::ReadOnly), "the Auth emulator fixture is not running");
        const QString host = QString::fromLatin1(file.readAll().trimmed());
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(
            QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo")
                .arg(host)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // An account of its own each run: the emulator outlives one run under --repeat.
        const QJsonObject account{
            {QStringLiteral("email"), QStringLiteral("verifier-%1@example.com")
                                          .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))},
            {QStringLiteral("password"), QStringLiteral("secret-1")},
            {QStringLiteral("returnSecureToken"), true}};
        std::unique_ptr<QNetworkReply> reply(
            network.post(request, QJsonDocument(account).toJson()));
        // The macro runs the event loop while it polls, and the reply needs that loop to make
        // progress.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        idToken = answer.value(QStringLiteral("idToken")).toString();
        uid = answer.value(QStringLiteral("localId")).toString();
        // An answer without an idToken turns into an empty string, so the whole answer is printed
        // to show why.
        QVERIFY2(!idToken.isEmpty(), qPrintable(QJsonDocument(answer).toJson()));
    }

    void acceptedOnlyInEmulatorMode_data() {
        QTest::addColumn<bool>("emulator");
        QTest::newRow("emulator mode") << true;
        QTest::newRow("not in emulator mode") << false;
    }

    void acceptedOnlyInEmulatorMode() {
        QFETCH(bool, emulator);
        FirebaseVerifierOptions options;
        options.projectId = QStringLiteral("demo-lexavo");
        options.keysUrl = QUrl(QStringLiteral("http://127.0.0.1:1/certs")); // never needed
        options.emulator = emulator;
        QString error;
        const auto verifier = FirebaseTokenVerifier::create(options, &error);
        QVERIFY2(verifier, qPrintable(error));
        // The outer optional says whether the callback has run, the inner one whether the token
        // was accepted. A refusal is thus an outer value holding nullopt, distinct from no answer
        // yet.
        std::optional<std::optional<QString>> answer;
        verifier->verifyAsync(idToken, [&](std::optional<QString> identity) { answer = identity; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(answer->has_value(), emulator);
        if (emulator)
            QCOMPARE(**answer, uid);
    }
};

QTEST_GUILESS_MAIN(TestFirebaseEmulatorToken)
#include "tst_firebase_emulator_token.moc"
