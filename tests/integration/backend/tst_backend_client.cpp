#include "backend/backend_client.h"
#include "translate_server.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using namespace lexavo;
using lexavo::server::TranslateRoute;

namespace {

constexpr Millis retryWait{150};

} // namespace

class BackendClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.isListening()); }
    void init() { m_server.reset(); }

    void errorBodies_data();
    void errorBodies();
    void successBodyAndRequestShape();
    void twoRateLimitsWaitOnce();
    void rateLimitWithoutRetryReportsAtOnce();
    void rateLimitThenSuccessAsksForTokenAgain();
    void cancelDuringRateLimitWait();
    void droppedConnectionReachesCallerUnchanged();
    void nonHttpAnswerIsATransportFailure();
    void timeoutReachesCallerUnchanged();
    void tokens_data();
    void tokens();
    void unacceptableOriginSendsNothing();
    void clientDestroyedMidCallStaysQuiet();

private:
    std::optional<BackendOutcome>
    run(BackendClient &client, bool retryAllowed,
        const BackendEndpoint &endpoint = BackendEndpoint::translate()) {
        std::optional<BackendOutcome> outcome;
        client.post(endpoint, body(), retryAllowed,
                    [&outcome](const BackendOutcome &o) { outcome = o; });
        if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000))
            return std::nullopt;
        return outcome;
    }
    static QJsonObject body() {
        return {{QStringLiteral("text"), QStringLiteral("hi")},
                {QStringLiteral("target_language"), QStringLiteral("es")}};
    }

    TranslateServer m_server;
    QNetworkAccessManager m_network;
};

void BackendClientTest::errorBodies_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("description");

    const QByteArray json = "application/json";
    const QByteArray text = "text/plain";
    QTest::newRow("detail") << 500 << QByteArray(R"({"detail":"boom"})") << json
                            << "Backend returned HTTP 500: boom";
    QTest::newRow("empty body") << 404 << QByteArray() << text << "Backend returned HTTP 404.";
    QTest::newRow("plain text trimmed")
        << 502 << QByteArray("  Bad gateway\n") << text << "Backend returned HTTP 502: Bad gateway";
    QTest::newRow("non-string error skipped")
        << 400 << QByteArray(R"({"error":42,"message":"slow down"})") << json
        << "Backend returned HTTP 400: slow down";
    QTest::newRow("empty detail kept") << 400 << QByteArray(R"({"detail":"","message":"ignored"})")
                                       << json << "Backend returned HTTP 400.";
    QTest::newRow("detail before error before message")
        << 422 << QByteArray(R"({"message":"m","error":"e","detail":"d"})") << json
        << "Backend returned HTTP 422: d";
    QTest::newRow("null and object skipped")
        << 500 << QByteArray(R"({"detail":null,"error":{"x":1},"message":"third"})") << json
        << "Backend returned HTTP 500: third";
    QTest::newRow("array body is raw text") << 400 << QByteArray(" [\"detail\", 1]\n") << json
                                            << "Backend returned HTTP 400: [\"detail\", 1]";
    QTest::newRow("object without the keys is raw text")
        << 418 << QByteArray(R"({"reason":"teapot"})") << json
        << R"(Backend returned HTTP 418: {"reason":"teapot"})";
    QTest::newRow("invalid UTF-8")
        << 500 << QByteArray("bad \xff\xfe bytes") << text << "Backend returned HTTP 500.";
    QTest::newRow("truncated UTF-8")
        << 503 << QByteArray("caf\xc3") << text << "Backend returned HTTP 503.";
    QTest::newRow("unauthorised") << 401 << QByteArray(R"({"detail":"Token expired."})") << json
                                  << "Backend returned HTTP 401: Token expired.";
}

void BackendClientTest::errorBodies() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, description);

    m_server.answer(status, body, 0, contentType);
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    const auto outcome = run(client, true);
    QVERIFY(outcome);
    QVERIFY(outcome->backendError);
    QCOMPARE(outcome->backendError->kind(), BackendError::Kind::HttpStatus);
    QCOMPARE(outcome->backendError->code(), status);
    QCOMPARE(outcome->errorDescription(), description);
    QCOMPARE(m_server.requests().size(), 1);
}

void BackendClientTest::successBodyAndRequestShape() {
    m_server.answer(200, R"({"translated_text":"hola"})");
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    client.setTokenProvider(
        [](TextCallback done) { done(TextResult::success(TranslateServer::acceptedToken)); });
    const auto outcome = run(client, true);
    QVERIFY(outcome && outcome->ok());
    QCOMPARE(outcome->status, 200);
    QCOMPARE(outcome->body, QByteArray(R"({"translated_text":"hola"})"));

    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QStringLiteral("POST"));
    QCOMPARE(requests[0].path, QStringLiteral("/api/translate/"));
    QCOMPARE(requests[0].headers.value("content-type").toString(), "application/json");
    QCOMPARE(requests[0].headers.value("authorization").toString(), "Bearer good-token");
    QCOMPARE(requests[0].json, body());
}

void BackendClientTest::twoRateLimitsWaitOnce() {
    m_server.answer(429, R"({"detail":"slow down"})");
    m_server.answer(429, R"({"detail":"still too fast"})");
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    int waits = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    std::optional<BackendOutcome> outcome;
    BackendCall *call = client.post(BackendEndpoint::translate(), body(), true,
                                    [&outcome](const BackendOutcome &o) { outcome = o; });
    connect(call, &BackendCall::retryScheduled, this, [&waits] { ++waits; });
    QTRY_VERIFY(outcome);

    QVERIFY(elapsed.elapsed() >= retryWait.count());
    QCOMPARE(waits, 1);
    QCOMPARE(outcome->errorDescription(), "Backend returned HTTP 429: still too fast");
    QCOMPARE(m_server.requests().size(), 2);
}

void BackendClientTest::rateLimitWithoutRetryReportsAtOnce() {
    m_server.answer(429, QByteArray());
    m_server.answer(200, R"({"translated_text":"never asked"})");
    BackendClient client(m_server.baseUrl(), &m_network,
                         Millis(60000)); // a wait would time the test out
    const auto outcome = run(client, false);
    QVERIFY(outcome);
    QCOMPARE(outcome->errorDescription(), "Backend returned HTTP 429.");
    QCOMPARE(m_server.requests().size(), 1);
}

void BackendClientTest::rateLimitThenSuccessAsksForTokenAgain() {
    m_server.answer(429, QByteArray());
    m_server.answer(200, R"({"translated_text":"hola"})");
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    int asked = 0;
    client.setTokenProvider([&asked](TextCallback done) {
        ++asked;
        done(TextResult::success(QStringLiteral("token-%1").arg(asked)));
    });
    const auto outcome = run(client, true);
    QVERIFY(outcome && outcome->ok());
    QCOMPARE(asked, 2);
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].headers.value("authorization").toString(), "Bearer token-1");
    QCOMPARE(requests[1].headers.value("authorization").toString(), "Bearer token-2");
    QCOMPARE(requests[1].json, requests[0].json);
}

void BackendClientTest::cancelDuringRateLimitWait() {
    m_server.answer(429, QByteArray());
    m_server.answer(200, R"({"translated_text":"too late"})");
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    std::optional<BackendOutcome> outcome;
    BackendCall *call = client.post(BackendEndpoint::translate(), body(), true,
                                    [&outcome](const BackendOutcome &o) { outcome = o; });
    connect(call, &BackendCall::retryScheduled, call, &BackendCall::cancel);
    QTRY_VERIFY(outcome);
    QVERIFY(outcome->networkFailure);
    QCOMPARE(outcome->networkFailure->code, QNetworkReply::OperationCanceledError);
    QVERIFY(!outcome->backendError);

    QTest::qWait(int(retryWait.count()) * 2);
    QCOMPARE(m_server.requests().size(), 1);
}

void BackendClientTest::droppedConnectionReachesCallerUnchanged() {
    m_server.dropConnection();
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    const auto outcome = run(client, true);
    QVERIFY(outcome);
    QVERIFY(!outcome->backendError);
    QVERIFY(outcome->networkFailure);
    QCOMPARE(outcome->networkFailure->code, QNetworkReply::RemoteHostClosedError);
    QVERIFY(!outcome->errorDescription().isEmpty());
}

void BackendClientTest::nonHttpAnswerIsATransportFailure() {
    TranslateRoute::ScriptedAnswer garbage;
    garbage.rawBytes = QByteArray("SSH-2.0-not-http\r\n\r\n");
    garbage.sticky = true;
    m_server.route().enqueue(garbage);
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    const auto outcome = run(client, true);
    QVERIFY(outcome);
    // Qt reads a peer that does not speak HTTP as a connection that closed without answering.
    QVERIFY(!outcome->ok());
    QVERIFY(!outcome->backendError);
    QVERIFY(outcome->networkFailure);
    QVERIFY(!outcome->errorDescription().isEmpty());
}

void BackendClientTest::timeoutReachesCallerUnchanged() {
    m_server.answer(200, R"({"translated_text":"late"})", 800);
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    BackendEndpoint hasty = BackendEndpoint::translate();
    hasty.timeout = Millis(150);
    const auto outcome = run(client, true, hasty);
    QVERIFY(outcome);
    QVERIFY(!outcome->backendError);
    QVERIFY(outcome->networkFailure);
    QVERIFY(!outcome->errorDescription().isEmpty());
    QCOMPARE(m_server.requests().size(), 1);
}

void BackendClientTest::tokens_data() {
    QTest::addColumn<bool>("required");
    QTest::addColumn<std::optional<TextResult>>("token"); // nothing: no provider
    QTest::addColumn<QString>("authorization");           // empty: no header
    QTest::addColumn<QString>("failure");                 // empty: the request went out

    const auto ok = [](const char *t) { return std::optional(TextResult::success(t)); };
    const QString noUser = QStringLiteral("No authenticated Firebase user is available.");
    QTest::newRow("token") << false << ok("good-token") << "Bearer good-token" << QString();
    QTest::newRow("no provider") << false << std::optional<TextResult>() << QString() << QString();
    QTest::newRow("provider fails")
        << false << std::optional(TextResult::failure(noUser)) << QString() << QString();
    QTest::newRow("placeholder token") << false << ok("mock-id-token") << QString() << QString();
    QTest::newRow("header injection") << false << ok("abc\r\nX-Evil: 1") << QString() << QString();
    QTest::newRow("required, token")
        << true << ok("good-token") << "Bearer good-token" << QString();
    QTest::newRow("required, no provider")
        << true << std::optional<TextResult>() << QString() << noUser;
    QTest::newRow("required, provider fails")
        << true << std::optional(TextResult::failure(QStringLiteral("Signed out."))) << QString()
        << "Signed out.";
    QTest::newRow("required, empty token") << true << ok("") << QString() << noUser;
}

void BackendClientTest::tokens() {
    QFETCH(bool, required);
    QFETCH(std::optional<TextResult>, token);
    QFETCH(QString, authorization);
    QFETCH(QString, failure);

    m_server.answer(200, "{}");
    BackendClient client(m_server.baseUrl(), &m_network, retryWait);
    int asked = 0;
    if (token) {
        client.setTokenProvider([&asked, token](TextCallback done) {
            ++asked;
            done(*token);
        });
    }
    // The translate path stands in for one whose calls need a token.
    BackendEndpoint endpoint = BackendEndpoint::translate();
    if (required)
        endpoint.tokenRule = BackendEndpoint::TokenRule::Required;
    const auto outcome = run(client, true, endpoint);
    QVERIFY(outcome);
    QCOMPARE(asked, token ? 1 : 0);
    QCOMPARE(outcome->errorDescription(), failure);

    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), failure.isEmpty() ? 1 : 0);
    if (!requests.isEmpty()) {
        QCOMPARE(requests[0].headers.value("authorization").toString(), authorization);
        QVERIFY(!requests[0].headers.contains("x-evil"));
    }
}

void BackendClientTest::unacceptableOriginSendsNothing() {
    const QUrl plainRemote(QStringLiteral("http://192.0.2.1:%1").arg(m_server.baseUrl().port()));
    BackendClient client(plainRemote, &m_network, retryWait);
    QVERIFY(!client.baseUrl().isValid());
    const auto outcome = run(client, true);
    QVERIFY(outcome && outcome->setupFailure);
    QVERIFY(m_server.requests().isEmpty());
}

void BackendClientTest::clientDestroyedMidCallStaysQuiet() {
    m_server.answer(200, R"({"translated_text":"late"})", 300);
    bool called = false;
    {
        BackendClient client(m_server.baseUrl(), &m_network, retryWait);
        client.post(BackendEndpoint::translate(), body(), true,
                    [&called](const BackendOutcome &) { called = true; });
        QTRY_COMPARE(m_server.requests().size(), 1);
    }
    QTest::qWait(500); // the server answers into a closed connection meanwhile
    QVERIFY(!called);
}

QTEST_GUILESS_MAIN(BackendClientTest)
#include "tst_backend_client.moc"
