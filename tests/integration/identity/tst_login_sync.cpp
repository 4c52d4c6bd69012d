// The login sync against a loopback backend.
#include "backend/profile/login_sync.h"
#include "loopback_http_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace lexavo;

// Sends a login through LoginSync to a loopback server and checks the request that arrives, or
// that none does. The server answers each request with the current value of status, which a test
// can change before it starts the sync. Tests that expect silence wait for a fixed time, because a
// request that is not sent gives no signal.
class TestLoginSync : public QObject {
    Q_OBJECT

    LoopbackHttpServer *backend = nullptr;
    // Read by the handler when a request comes in and not when the handler is set, so changing it
    // after init still takes effect.
    int status = 200;

private slots:
    void init() {
        backend = new LoopbackHttpServer;
        status = 200;
        backend->setHandler([this](const RecordedRequest &) {
            return jsonResponse(R"({"detail":"whatever"})", status);
        });
    }
    void cleanup() { delete backend; }

    void postsEmailAndUidWithTheUsersToken() {
        LoginSync sync(backend->url());
        // The email is a null string here. The body checked below must still contain the key with
        // an empty string, not leave it out.
        sync.syncLogin({QStringLiteral("uid-1"), QString(), std::nullopt, std::nullopt,
                        QStringLiteral("id-token-1")});
        QTRY_COMPARE(backend->requests.size(), 1);
        const RecordedRequest &request = backend->requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/auth/login-sync/"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer id-token-1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body, (QJsonObject{{"email", ""}, {"uid", "uid-1"}}));
    }

    void unusableTokenSendsNothing_data() {
        QTest::addColumn<QString>("token");
        // Neither an empty token nor the mock one may lead to a request, although the user id and
        // email are filled in.
        QTest::newRow("empty") << QString();
        QTest::newRow("mock") << QStringLiteral("mock-id-token");
    }
    void unusableTokenSendsNothing() {
        QFETCH(QString, token);
        LoginSync sync(backend->url());
        sync.syncLogin({QStringLiteral("uid-1"), QStringLiteral("a@example.com"), std::nullopt,
                        std::nullopt, token});
        QTest::qWait(200);
        QVERIFY(backend->requests.isEmpty());
    }

    void failingAnswersAreNotRetried_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("500") << 500;
        QTest::newRow("429") << 429;
    }
    void failingAnswersAreNotRetried() {
        QFETCH(int, answer);
        status = answer;
        LoginSync sync(backend->url());
        sync.syncLogin({QStringLiteral("uid-1"), QStringLiteral("a@example.com"), std::nullopt,
                        std::nullopt, QStringLiteral("id-token-1")});
        QTRY_COMPARE(backend->requests.size(), 1);
        // Leaves time for a second request, since the count is already one when the first arrives
        // and would pass at once.
        QTest::qWait(300);
        QCOMPARE(backend->requests.size(), 1);
        QVERIFY(sync.findChildren<QObject *>().isEmpty()); // the finished call cleaned up
    }
};

QTEST_GUILESS_MAIN(TestLoginSync)
#include "tst_login_sync.moc"
