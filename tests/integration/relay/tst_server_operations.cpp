#include "api/api_routes.h"
#include "api/libre_translator.h"
#include "app_socket.h"
#include "backend_server.h"
#include "fake_speech_service.h"
#include "loopback_http_server.h"
#include "relay/relay_recogniser.h"
#include "relay/upstream_reachability.h"
#include "transport/socket_protocol.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>
#include <unistd.h>

using namespace lexavo;
using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString appToken = QStringLiteral("ops-app-token");
const QString otherToken = QStringLiteral("ops-other-token");
const QByteArray translatorKey = "libre-key-81d2";

// lexavo-server's core with the relay engine, the stand-in speech service and a stand-in
// LibreTranslate, its access log kept in memory.
struct Backend {
    explicit Backend(const std::function<void(ServerLimits &)> &tweak = {},
                     std::optional<uid_t> onlyUser = std::nullopt) {
        auto settings = std::make_shared<RelaySettings>();
        settings->url = upstream.url();
        settings->key = "upstream-key";
        server = std::make_unique<BackendServer>(
            std::make_unique<AcceptedTokensVerifier>(QSet<QString>{appToken, otherToken}),
            std::make_unique<RelayRecogniserFactory>(settings),
            std::make_shared<LibreTranslator>(translator.url(), translatorKey));
        ServerLimits limits;
        if (tweak)
            tweak(limits);
        server->setLimits(limits);
        server->setEngineReadiness(std::make_shared<UpstreamReachability>(upstream.url()));
        log.open(QIODevice::ReadWrite);
        server->accessLog().setDevice(&log);
        server->setOnlyUser(onlyUser);
        registerApiRoutes(*server);
        if (server->listen() == 0)
            qFatal("cannot listen on 127.0.0.1");
    }
    QUrl url(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server->port()).arg(path));
    }
    void translatorAnswers(const QByteArray &body, int status = 200) {
        translator.setHandler(
            [body, status](const RecordedRequest &) { return jsonResponse(body, status); });
    }
    QList<QJsonObject> logLines() const {
        QList<QJsonObject> lines;
        for (const QByteArray &line : log.data().split('\n')) {
            if (!line.isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }

    FakeSpeechService upstream;
    LoopbackHttpServer translator;
    QBuffer log;
    std::unique_ptr<BackendServer> server;
};

struct Reply {
    int status = 0;
    QByteArray body;
};

Reply request(const QUrl &url, const QByteArray &body = {}, const QString &token = appToken) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    std::unique_ptr<QNetworkReply> reply;
    if (body.isEmpty()) {
        reply.reset(network.get(request));
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        reply.reset(network.post(request, body));
    }
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 10000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// "hello" to German through the server's translate route.
Reply translate(const Backend &backend, const QString &token = appToken) {
    return request(backend.url("/api/translate/"), R"({"text":"hello","target_language":"de"})",
                   token);
}

Reply get(const QUrl &url, const QString &token) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    if (!QTest::qWaitFor([&reply] { return reply->isFinished(); }, 10000))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QUrl socketUrl(const Backend &backend) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(backend.server->port()));
}

QByteArray metricLine(const QByteArray &metrics, const QByteArray &name) {
    for (const QByteArray &line : metrics.split('\n')) {
        if (line.startsWith(name + ' '))
            return line.mid(name.size() + 1);
    }
    return "absent";
}

} // namespace

// lexavo-server as an operator runs it: health and readiness, metrics, an access log line per
// connection and request, a per-user limit, draining, and translation through LibreTranslate.
class TestServerOperations : public QObject {
    Q_OBJECT

private slots:
    void healthAndReadiness() {
        Backend backend;
        QCOMPARE(request(backend.url("/healthz")).status, 200);
        QCOMPARE(request(backend.url("/readyz")).status, 200);

        Backend unreachable;
        unreachable.server->setEngineReadiness(
            std::make_shared<UpstreamReachability>(QUrl(QStringLiteral("ws://127.0.0.1:1/"))));
        const Reply notReady = request(unreachable.url("/readyz"));
        QCOMPARE(notReady.status, 503);
        QVERIFY(notReady.body.contains("speech service"));
        QCOMPARE(request(unreachable.url("/healthz")).status, 200);
    }

    void translationGoesThroughLibreTranslate_data() {
        QTest::addColumn<int>("upstreamStatus");
        QTest::addColumn<QByteArray>("upstreamBody");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer"); // translated_text, or a part of detail
        QTest::newRow("translated")
            << 200 << QByteArray(R"({"translatedText":"Hallo"})") << 200 << "Hallo";
        QTest::newRow("busy stays busy")
            << 429 << QByteArray(R"({"error":"Slowdown"})") << 429 << "busy";
        QTest::newRow("a pair it cannot serve")
            << 400 << QByteArray(R"({"error":"xx is not supported"})") << 422
            << "xx is not supported";
        QTest::newRow("this server's key refused")
            << 403 << QByteArray(R"({"error":"Invalid API key"})") << 502 << "refused";
        QTest::newRow("broken") << 500 << QByteArray("oops") << 503 << "not available";
        QTest::newRow("nonsense on 200") << 200 << QByteArray("[]") << 503 << "not available";
    }

    void translationGoesThroughLibreTranslate() {
        QFETCH(int, upstreamStatus);
        QFETCH(QByteArray, upstreamBody);
        QFETCH(int, status);
        QFETCH(QString, answer);
        Backend backend;
        backend.translatorAnswers(upstreamBody, upstreamStatus);
        const Reply reply = translate(backend);
        QCOMPARE(reply.status, status);
        const QJsonObject body = QJsonDocument::fromJson(reply.body).object();
        if (status == 200)
            QCOMPARE(body.value("translated_text").toString(), answer);
        else
            QVERIFY2(body.value("detail").toString().contains(answer), reply.body.constData());
        QVERIFY(!reply.body.contains(translatorKey));

        QCOMPARE(backend.translator.requests.size(), 1);
        const RecordedRequest &sent = backend.translator.requests.first();
        QCOMPARE(sent.path, QStringLiteral("/translate"));
        QCOMPARE(QJsonDocument::fromJson(sent.body).object(),
                 QJsonObject({{"q", "hello"},
                              {"source", "auto"},
                              {"target", "de"},
                              {"format", "text"},
                              {"api_key", QString::fromLatin1(translatorKey)}}));
    }

    void metricsCountWhatHappened() {
        Backend backend;
        backend.translatorAnswers(R"({"translatedText":"x"})");
        AppSocket session(socketUrl(backend), appToken);
        QVERIFY(session.acknowledged());
        session.socket.sendTextMessage(R"({"type":"config","model":"stt-rt-v4"})");
        for (int i = 0; i < 10; ++i)
            session.socket.sendBinaryMessage(QByteArray(3200, '\0'));
        QTRY_COMPARE(backend.upstream.stream(0).audioFrames, 10);
        backend.upstream.send(0, R"({"error_code":503,"error_message":"restart"})");
        backend.upstream.close(0, 1011);
        QVERIFY(session.closed());
        AppSocket refused(socketUrl(backend), QStringLiteral("stolen"));
        QVERIFY(refused.closed());
        QCOMPARE(translate(backend).status, 200);
        QCOMPARE(translate(backend, QStringLiteral("stolen")).status, 401);

        QTRY_COMPARE(backend.server->metrics().sessionsOpen(), 0);
        const Reply metrics = request(backend.url("/metrics"));
        QCOMPARE(metrics.status, 200);
        QCOMPARE(metricLine(metrics.body, "lexavo_sessions_total"), "1");
        QCOMPARE(metricLine(metrics.body, "lexavo_sessions_open"), "0");
        QCOMPARE(metricLine(metrics.body, "lexavo_audio_relayed_seconds_total"), "1.000");
        QCOMPARE(metricLine(metrics.body, "lexavo_upstream_errors_total{code=\"503\"}"), "1");
        QCOMPARE(metricLine(metrics.body, "lexavo_translate_requests_total{outcome=\"ok\"}"), "1");
        QCOMPARE(
            metricLine(metrics.body, "lexavo_translate_requests_total{outcome=\"unauthorized\"}"),
            "1");
        QCOMPARE(metricLine(metrics.body, "lexavo_token_verification_failures_total"), "2");
    }

    void aLogLinePerConnectionAndRequest() {
        Backend backend;
        backend.translatorAnswers(R"({"translatedText":"x"})");
        AppSocket session(socketUrl(backend), appToken);
        QVERIFY(session.acknowledged());
        session.socket.close();
        QCOMPARE(translate(backend).status, 200);
        QTRY_COMPARE(backend.logLines().size(), 2);
        const QList<QJsonObject> lines = backend.logLines();
        const QJsonObject sessionLine = lines.at(0);
        QCOMPARE(sessionLine.value("event").toString(), QStringLiteral("session"));
        QVERIFY(sessionLine.value("user").toString().startsWith(QLatin1String("local-")));
        QCOMPARE(sessionLine.value("close_code").toInt(), 1000);
        for (const char *key : {"duration_ms", "bytes_in", "bytes_out", "outcome", "time"})
            QVERIFY2(sessionLine.contains(QLatin1String(key)), key);
        const QJsonObject requestLine = lines.at(1);
        QCOMPARE(requestLine.value("event").toString(), QStringLiteral("request"));
        QCOMPARE(requestLine.value("path").toString(), QStringLiteral("/api/translate/"));
        QCOMPARE(requestLine.value("status").toInt(), 200);
        QCOMPARE(requestLine.value("user"), sessionLine.value("user"));
        QVERIFY(requestLine.value("bytes_in").toInt() > 0);
        QVERIFY(!backend.log.data().contains(appToken.toUtf8()));
    }

    void metricsOfOneUsersServerNeedItsToken_data() {
        QTest::addColumn<bool>("oneUser");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::newRow("a shared server's, without a token") << false << QString() << 200;
        QTest::newRow("one user's, without a token") << true << QString() << 401;
        QTest::newRow("one user's, with a wrong token") << true << QStringLiteral("stolen") << 401;
        QTest::newRow("one user's, with its token") << true << appToken << 200;
    }

    void metricsOfOneUsersServerNeedItsToken() {
        QFETCH(bool, oneUser);
        QFETCH(QString, token);
        QFETCH(int, status);
        Backend backend({}, oneUser ? std::optional(::geteuid()) : std::nullopt);
        const Reply reply = get(backend.url("/metrics"), token);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body.contains("lexavo_sessions_total"), status == 200);
    }

    void aSessionsLogLineSaysHowItEnded_data() {
        QTest::addColumn<QByteArray>("serviceSays");
        QTest::addColumn<int>("serviceCloses");
        QTest::addColumn<int>("closeCode");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("finished") << QByteArray(R"({"tokens":[],"finished":true})") << 1000 << 1000
                                  << QStringLiteral("closed");
        QTest::newRow("failed") << QByteArray(R"({"error_code":503,"error_message":"restart"})")
                                << 1011 << 1011
                                << QStringLiteral("The speech service ended the stream with an "
                                                  "error.");
        QTest::newRow("lost") << QByteArray() << 1006 << 1011
                              << QStringLiteral("The speech service disconnected.");
    }

    void aSessionsLogLineSaysHowItEnded() {
        QFETCH(QByteArray, serviceSays);
        QFETCH(int, serviceCloses);
        QFETCH(int, closeCode);
        QFETCH(QString, outcome);
        Backend backend;
        AppSocket session(socketUrl(backend), appToken);
        QVERIFY(session.acknowledged());
        session.socket.sendTextMessage(R"({"type":"config","model":"stt-rt-v4"})");
        QTRY_VERIFY(!backend.upstream.stream(0).startText.isEmpty());
        if (!serviceSays.isEmpty())
            backend.upstream.send(0, serviceSays);
        if (serviceCloses == 1006)
            backend.upstream.drop(0);
        else
            backend.upstream.close(0, serviceCloses);
        QVERIFY(session.closed());
        QTRY_COMPARE(backend.logLines().size(), 1);
        const QJsonObject line = backend.logLines().first();
        QCOMPARE(line.value("close_code").toInt(), closeCode);
        QCOMPARE(line.value("outcome").toString(), outcome);
    }

    void oneUserHasALimitedNumberOfSessions() {
        Backend backend([](ServerLimits &limits) { limits.maxSessionsPerUser = 2; });
        AppSocket first(socketUrl(backend), appToken);
        AppSocket second(socketUrl(backend), appToken);
        QVERIFY(first.acknowledged());
        QVERIFY(second.acknowledged());
        AppSocket third(socketUrl(backend), appToken);
        QVERIFY(third.closed());
        QCOMPARE(third.classified(ServerMessage::Kind::ServerError), 1);
        QVERIFY(third.texts.last().contains("already has 2 sessions"));
        AppSocket someoneElse(socketUrl(backend), otherToken);
        QVERIFY(someoneElse.acknowledged());
        first.socket.close();
        QTRY_COMPARE(backend.server->metrics().sessionsOpen(), 2);
        AppSocket again(socketUrl(backend), appToken);
        QVERIFY(again.acknowledged());
    }

    void drainingStopsAcceptingThenClosesSessions() {
        Backend backend;
        AppSocket open(socketUrl(backend), appToken);
        QVERIFY(open.acknowledged());
        open.socket.sendTextMessage(R"({"type":"config","model":"stt-rt-v4"})");
        QSignalSpy drained(backend.server.get(), &BackendServer::drained);
        backend.server->drain(500ms);
        // No one new gets in; who is there carries on for the grace period.
        QCOMPARE(request(backend.url("/healthz")).status, 0);
        open.socket.sendBinaryMessage(QByteArray(3200, '\0'));
        QTRY_COMPARE(backend.upstream.stream(0).audioFrames, 1);
        QVERIFY(open.socket.state() == QAbstractSocket::ConnectedState);
        QVERIFY(open.closed());
        QCOMPARE(open.socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
        QVERIFY(
            classifyServerMessage(open.texts.last()).text.contains(QLatin1String("shutting down")));
        QTRY_COMPARE(drained.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestServerOperations)
#include "tst_server_operations.moc"
