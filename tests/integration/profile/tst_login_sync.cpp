// The login sync against lexavo-server's route, and against a loopback peer for the answers
// the server never gives.
#include "backend/profile/login_sync.h"
#include "loopback_http_server.h"
#include "translate_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

// Checks the login sync from both sides. LoginSync is run against a loopback server with a
// selectable status, to see what it sends and how it takes failures, and against TranslateServer,
// to see that the route records the login. The route is then called directly with good and bad
// requests to pin down its status codes. All LoginSync objects share one network manager, while
// the loopback server is made anew for each test.
class TestLoginSync : public QObject {
    Q_OBJECT
    QNetworkAccessManager m_network;

    LoopbackHttpServer *backend = nullptr;
    // The handler captures the test object and reads this for each request, so a test can set it
    // after init has installed the handler. init puts it back to 200 so that a failing row does
    // not affect the next test.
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
        LoginSync sync(backend->url(), &m_network);
        // The user has no email. LoginSync is expected to send the key with an empty string, and
        // the whole body is compared, so an extra or missing field fails the test.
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

    void theLocalBackendRecordsEachSignIn() {
        TranslateServer server;
        QVERIFY(server.isListening());
        LoginSync sync(server.baseUrl(), &m_network);
        // The token has to be the one TranslateServer accepts. It differs from the made-up
        // id-token-1 used with the loopback server, which does not check tokens.
        sync.syncLogin({QStringLiteral("uid-7"), QStringLiteral("ada@example.com"), std::nullopt,
                        std::nullopt, TranslateServer::acceptedToken});
        QTRY_COMPARE(server.requests().size(), 1);
        // Copies the recorded request before looking at it. The comparison covers the parsed JSON,
        // so the order of the keys in the body does not matter.
        const TranslateServer::Request request = server.requests().first();
        QCOMPARE(request.path, QStringLiteral("/auth/login-sync/"));
        QCOMPARE(request.json, (QJsonObject{{"email", "ada@example.com"}, {"uid", "uid-7"}}));
    }

    // What the local backend answers: only verified callers with a well-formed body succeed.
    void theLocalBackendChecksCallerAndBody_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expected");
        const QByteArray good = R"({"email":"a@b.c","uid":"u"})";
        // The one row that succeeds. The others start from it and spoil the token, the body or the
        // method, so the expected status can be traced to that change.
        QTest::newRow("verified") << QByteArray("POST") << TranslateServer::acceptedToken << good
                                  << 200;
        QTest::newRow("unknown token")
            << QByteArray("POST") << QStringLiteral("forged") << good << 401;
        QTest::newRow("no token") << QByteArray("POST") << QString() << good << 401;
        // Valid JSON but an array, which separates the check for an object from the check for
        // syntax.
        QTest::newRow("not an object")
            << QByteArray("POST") << TranslateServer::acceptedToken << QByteArray("[1]") << 400;
        // The email alone is not enough: a body without a uid is refused with 400 even though the
        // caller's token is accepted.
        QTest::newRow("uid missing") << QByteArray("POST") << TranslateServer::acceptedToken
                                     << QByteArray(R"({"email":"a@b.c"})") << 400;
        QTest::newRow("GET") << QByteArray("GET") << TranslateServer::acceptedToken << QByteArray()
                             << 405;
    }
    // Builds the requests by hand, because LoginSync sends nothing for an empty token and could
    // not produce the malformed rows.
    void theLocalBackendChecksCallerAndBody() {
        QFETCH(QByteArray, method);
        QFETCH(QString, token);
        QFETCH(QByteArray, body);
        QFETCH(int, expected);
        TranslateServer server;
        QNetworkAccessManager network;
        QNetworkRequest request(
            server.baseUrl().resolved(QUrl(QStringLiteral("/auth/login-sync/"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // For the empty token the header is left out altogether, so that row tests a request
        // without Authorization and not one with an empty bearer.
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
        // The verb comes from the table, so the GET row takes the same path as the POST rows. An
        // empty body is passed along for it.
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), expected);
        // Applies to each row, refusals included: the route has to answer errors with a JSON
        // object as well.
        QVERIFY(QJsonDocument::fromJson(reply->readAll()).isObject());
        reply->deleteLater();
    }

    void unusableTokenSendsNothing_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("empty") << QString();
        QTest::newRow("mock") << QStringLiteral("mock-id-token");
    }
    void unusableTokenSendsNothing() {
        QFETCH(QString, token);
        LoginSync sync(backend->url(), &m_network);
        sync.syncLogin({QStringLiteral("uid-1"), QStringLiteral("a@example.com"), std::nullopt,
                        std::nullopt, token});
        // Nothing signals that a request was not sent, so the test gives one 200 ms to turn up
        // before it looks.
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
        // Must be set before syncLogin, as the handler reads it when the request arrives.
        status = answer;
        LoginSync sync(backend->url(), &m_network);
        sync.syncLogin({QStringLiteral("uid-1"), QStringLiteral("a@example.com"), std::nullopt,
                        std::nullopt, QStringLiteral("id-token-1")});
        QTRY_COMPARE(backend->requests.size(), 1);
        // The first request has arrived by now. The pause gives a retry time to show up, and also
        // lets the answer reach LoginSync before its children are checked.
        QTest::qWait(300);
        QCOMPARE(backend->requests.size(), 1);
        QVERIFY(sync.findChildren<QObject *>().isEmpty()); // the finished call cleaned up
    }
};

QTEST_GUILESS_MAIN(TestLoginSync)
#include "tst_login_sync.moc"
