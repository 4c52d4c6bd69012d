/*
 * Runs the server core with a Firebase verifier in this process and checks that a token's
 * signature and project decide who gets in, both on the transcription socket and on the translate
 * API. Before each data row init() starts a key server that publishes only the signer's
 * certificate, then builds a verifier aimed at it and a backend that owns the verifier. The forger
 * shares the signer's kid, so its tokens find a published key and must fail on the signature. All
 * traffic stays on loopback and needs the test's event loop to run.
 */
#include "api/api_routes.h"
#include "backend_server.h"
#include "firebase/firebase_token_verifier.h"
#include "key_server.h"
#include "scripted_recogniser.h"
#include "status_texts.h"
#include "test_signer.h"
#include "transport/websocket_service.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString project = QStringLiteral("lexavo-test");

QStringList statuses(const QSignalSpy &spy) {
    return statusTexts(spy);
}

} // namespace

// lexavo-server's core verifying Firebase ID tokens, reached by the real socket client and by
// plain HTTP; the signing keys come from a loopback key server, fetched on first use.
class TestFirebaseServer : public QObject {
    Q_OBJECT

    TestSigner signer{QStringLiteral("key-a")};
    TestSigner forger{QStringLiteral("key-a")}; // same kid, key not published
    std::unique_ptr<KeyServer> keys;
    std::unique_ptr<BackendServer> backend;

    // The port is known only after listen() has succeeded in init().
    QUrl backendUrl() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(backend->port()));
    }

private slots:
    void init() {
        keys = std::make_unique<KeyServer>();
        // The key server has to exist and publish before the options below take its URL.
        keys->publish({&signer});
        FirebaseVerifierOptions options;
        options.projectId = project;
        options.keysUrl = keys->url();
        QString error;
        std::unique_ptr<FirebaseTokenVerifier> verifier =
            FirebaseTokenVerifier::create(options, &error);
        QVERIFY2(verifier, qPrintable(error));
        backend = std::make_unique<BackendServer>(
            std::move(verifier), std::make_unique<ScriptedRecogniserFactory>(RecogniserScript{}));
        registerApiRoutes(*backend);
        // listen() returns the port, and 0 means failure.
        QVERIFY(backend->listen() != 0);
    }

    void socketAuthentication_data() {
        QTest::addColumn<bool>("genuine");
        QTest::newRow("signed by the published key") << true;
        QTest::newRow("signed by another key") << false;
    }

    void socketAuthentication() {
        QFETCH(bool, genuine);
        // The empty header lets sign() fill in alg and kid, so both tokens name RS256 and key-a
        // and differ only in the key behind the signature.
        const QString token = (genuine ? signer : forger).sign({}, TestSigner::claims(project));
        Timing timing;
        timing.reconnectDelay = 150ms;
        WebSocketService service(backendUrl(), timing);
        QSignalSpy status(&service, &TranscriptionStream::statusReceived);
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v4");
        config.language = QStringLiteral("en");
        service.start(config, AudioSource::Mic,
                      [token](const TextCallback &done) { done(TextResult::success(token)); });

        // The client's status text shows the outcome on its side, and the journal below shows it
        // on the server's.
        const QString expected = genuine ? QStringLiteral("Transcription socket authenticated.")
                                         : QStringLiteral("Invalid ID token.");
        QTRY_VERIFY_WITH_TIMEOUT(statuses(status).contains(expected), 5000);
        // Connection 1 is enough to look at, because each row has a backend of its own with a new
        // journal.
        const QStringList kinds = backend->journal().kinds(1);
        QCOMPARE(kinds.contains(QStringLiteral("auth")), genuine);
        QCOMPARE(kinds.contains(QStringLiteral("auth_refused")), !genuine);
        service.stop();
    }

    void translateNeedsAVerifiedBearer_data() {
        QTest::addColumn<QString>("authorization");
        QTest::addColumn<int>("status");
        // Qt Test builds the rows before init() runs for them. That works because both signers are
        // members that outlive every row's servers, and the claims stay valid for an hour.
        QTest::newRow("valid token")
            << "Bearer " + signer.sign({}, TestSigner::claims(project)) << 200;
        QTest::newRow("forged token")
            << "Bearer " + forger.sign({}, TestSigner::claims(project)) << 401;
        QTest::newRow("token of another project")
            << "Bearer " + signer.sign({}, TestSigner::claims(QStringLiteral("other"))) << 401;
        QTest::newRow("no bearer") << QString() << 401;
    }

    void translateNeedsAVerifiedBearer() {
        QFETCH(QString, authorization);
        QFETCH(int, status);
        QNetworkAccessManager network;
        QNetworkRequest request(backendUrl().resolved(QUrl(QStringLiteral("/api/translate/"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The row without a bearer carries an empty string, and then no Authorization header is
        // sent at all.
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization.toLatin1());
        std::unique_ptr<QNetworkReply> reply(
            network.post(request, R"({"text":"hello","target_language":"de"})"));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        // A translation in the body must go with status 200 and be missing from a refusal, so a
        // 401 that still leaked the result would fail here.
        QCOMPARE(body.contains(QStringLiteral("translated_text")), status == 200);
    }
};

QTEST_GUILESS_MAIN(TestFirebaseServer)
#include "tst_firebase_server.moc"
