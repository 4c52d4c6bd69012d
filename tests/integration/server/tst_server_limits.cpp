/*
 * Drives the server core with raw sockets, the real socket client and plain HTTP to check its size
 * limits, deadlines, connection caps and handling of secrets. Most tests run the server inside
 * this process, so it makes progress only while the test's event loop runs, and its memory can be
 * measured as the process's own. Results are read from three places: what the client received, the
 * event journal and the connection gate's counters. The verifier keeps the tokens it was asked
 * about, which shows whether a refusal came before or after authentication. The last test starts
 * the server program itself and reads its output.
 */
#include "api/api_routes.h"
#include "backend_server.h"
#include "raw_client.h"
#include "resident_memory.h"
#include "scripted_recogniser.h"
#include "status_texts.h"
#include "transport/websocket_service.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace lexavo;
using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString goodToken = QStringLiteral("secret-id-token-4f1d9c");

// Accepts one token and keeps every token it is asked about: what the server received.
class ReceivingVerifier : public TokenVerifier {
public:
    // The list is shared because the verifier is moved into the server, while the test still has
    // to read what it received.
    explicit ReceivingVerifier(std::shared_ptr<QStringList> received)
        : m_received(std::move(received)) {}
    std::optional<QString> verify(const QString &token) const override {
        // Recorded before the comparison, so a refused token counts as received too. verify() is
        // const, and the list behind the pointer can still grow.
        m_received->append(token);
        return token == goodToken ? std::optional(QStringLiteral("user-1")) : std::nullopt;
    }

private:
    std::shared_ptr<QStringList> m_received;
};

// Deadlines short enough to wait out: the tests' pauses of 500 ms exceed all three of them.
ServerLimits quickLimits() {
    ServerLimits limits;
    limits.requestTimeout = 300ms;
    limits.authTimeout = 300ms;
    limits.sessionIdleTimeout = 400ms;
    return limits;
}

// The server core in this process, echoing nothing but an acknowledgement.
struct Backend {
    explicit Backend(const ServerLimits &limits = {},
                     std::optional<uid_t> onlyUser = std::nullopt) {
        // `tokens` is already set here, because member initialisers run before the constructor's
        // body.
        server = std::make_unique<BackendServer>(std::make_unique<ReceivingVerifier>(tokens),
                                                 std::make_unique<ScriptedRecogniserFactory>());
        server->setLimits(limits);
        server->setOnlyUser(onlyUser);
        registerApiRoutes(*server);
        // Without a port no test can connect, so a failure (port 0) ends the process.
        if (server->listen() == 0)
            qFatal("cannot listen on 127.0.0.1");
    }
    quint16 port() const { return server->port(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())); }
    RecordedEvent first(int connection, const QString &kind) const {
        for (const RecordedEvent &event : server->journal().events(connection)) {
            if (event.kind == kind)
                return event;
        }
        // No such event yields an empty one, whose missing details fall back to the caller's
        // defaults.
        return {};
    }
    // -1 stands for not closed yet or no code recorded, so a test can poll this until the expected
    // code appears.
    int closeCode(int connection) const {
        return first(connection, QStringLiteral("close")).detail.value("code").toInt(-1);
    }

    std::shared_ptr<QStringList> tokens = std::make_shared<QStringList>();
    std::unique_ptr<BackendServer> server;
};

QByteArray authMessage(const QString &token = goodToken) {
    return QJsonDocument(QJsonObject{{"type", "auth"}, {"token", token}})
        .toJson(QJsonDocument::Compact);
}

// True only once the server has acknowledged the token, so callers can start on what an
// authenticated session may do. It fails if the upgrade does or after 5 s without the
// acknowledgement.
bool authenticate(RawClient &client) {
    if (!client.upgrade())
        return false;
    client.sendText(authMessage());
    return QTest::qWaitFor(
        [&] { return client.texts().join(QString()).contains(QLatin1String("authenticated")); },
        5000);
}

// Builds the request head alone. contentLength is a promise that the caller may break or never
// fulfil, and `extra` has to end its own header lines with CRLF.
QByteArray post(const QByteArray &path, qint64 contentLength, const QByteArray &extra = {}) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           extra + "Content-Length: " + QByteArray::number(contentLength) + "\r\n\r\n";
}

// The reply is a child of the manager, so a caller declares `network` before the reply: the reply
// is then destroyed first and not deleted twice.
std::unique_ptr<QNetworkReply> translate(QNetworkAccessManager &network, const QUrl &base) {
    QNetworkRequest request(base.resolved(QUrl(QStringLiteral("/api/translate/"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + goodToken.toUtf8());
    return std::unique_ptr<QNetworkReply>(
        network.post(request, R"({"text":"hello","target_language":"es"})"));
}

// Opens `count` connections to `port` and holds them; prints how many the server dropped
// without a word (a reset or an end before any answer) within about a second.
const char *const connectionHolder = R"(
import socket, sys, time
port, count = int(sys.argv[1]), int(sys.argv[2])
held = [socket.create_connection(("127.0.0.1", port)) for _ in range(count)]
deadline = time.monotonic() + 1.0
dropped = 0
for s in held:
    s.settimeout(max(0.01, deadline - time.monotonic()))
    try:
        dropped += s.recv(1) == b""
    except ConnectionResetError:
        dropped += 1
    except socket.timeout:
        pass
print(dropped, flush=True)
sys.stdin.read()
)";

// Gives 0 when no HTTP status arrived, for example after a dropped connection.
int statusOf(const std::unique_ptr<QNetworkReply> &reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

// lexavo-server under clients that send too much, too slowly or not at all: refused before the
// data is buffered, closed on time, counted so that they cannot crowd out real users, and
// never given a way to put a token at rest.
class TestServerLimits : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void oversizedInputIsRefusedBeforeItIsBuffered_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<int>("refusal"); // a close code on the socket, an HTTP status
        QTest::newRow("64 MiB text message after auth") << "text" << 1009;
        QTest::newRow("1 GiB frame before auth") << "frame" << 1009;
        QTest::newRow("100,000 continuation frames of 1 kB") << "fragments" << 1009;
        QTest::newRow("200 MiB body before auth") << "body" << 413;
        QTest::newRow("endless header line") << "head" << 431;
    }

    void oversizedInputIsRefusedBeforeItIsBuffered() {
        QFETCH(QString, probe);
        QFETCH(int, refusal);
        constexpr qint64 MiB = 1024 * 1024;
        Backend backend;
        RawClient client(backend.port());
        QVERIFY(client.connected());
        // A message or its fragments count as session traffic only after signing in, while the
        // single frame is sent on an upgraded but unauthenticated socket. The last two probes stay
        // plain HTTP.
        if (probe == QLatin1String("text") || probe == QLatin1String("fragments"))
            QVERIFY(authenticate(client));
        else if (probe == QLatin1String("frame"))
            QVERIFY(client.upgrade());

        // The peak is reset after connecting and signing in, so the growth measured below belongs
        // to the probe alone.
        QVERIFY(resident_memory::resetPeak());
        const qint64 before = resident_memory::currentKb();
        qint64 sent = 0;
        // This is what the client is ready to send, not what it announces: the frame probe
        // declares 1 GiB and the body probe 200 MiB, and both offer 64 MiB.
        qint64 offered = 64 * MiB;
        if (probe == QLatin1String("text")) {
            client.sendFrameHeader(RawClient::Text, quint64(offered));
            sent = client.stream(offered);
        } else if (probe == QLatin1String("frame")) {
            client.sendFrameHeader(RawClient::Binary, quint64(1) << 30);
            sent = client.stream(offered);
        } else if (probe == QLatin1String("fragments")) {
            const QByteArray kB(1024, 'x');
            offered = 100000 * kB.size();
            client.sendFrame(RawClient::Text, kB, false);
            // Starts at 1 because the text frame above is the first of the 100,000. It stops as
            // soon as the server closes, which keeps `sent` below the 102,400,000 bytes offered.
            for (int i = 1; i < 100000 && client.isOpen() && !client.closeFrame(); ++i) {
                client.sendFrame(RawClient::Continuation, kB, false);
                sent += kB.size();
                // Client and server share this process, so bytes queued in the client's socket
                // would count as growth of the server. Waiting also runs the event loop, without
                // which the server would read nothing.
                while (client.socket().bytesToWrite() > 256 * 1024 && client.isOpen())
                    QTest::qWait(1);
            }
        } else if (probe == QLatin1String("body")) {
            client.send(post("/api/translate/", 200 * MiB));
            sent = client.stream(offered);
        } else {
            client.send("POST /api/translate/ HTTP/1.1\r\nX-Filler: ");
            sent = client.stream(offered);
        }
        const qint64 grownKb = resident_memory::peakKb() - before;

        // Stopping early shows that the server refused on the announced or accumulated size
        // instead of reading to the end.
        QVERIFY2(sent < offered, "the server read the whole probe");
        if (refusal >= 1000) {
            QTRY_COMPARE(backend.closeCode(1), refusal);
            // The text and fragments probes leave one token from signing in, the frame probe none.
            QVERIFY(backend.tokens->size() <= 1);
        } else {
            QCOMPARE(client.httpStatus(), refusal);
            QVERIFY(client.httpBody().contains("bytes"));
            QVERIFY(backend.tokens->isEmpty()); // refused before anything looked at it
        }
        qInfo("grew %lld kB, sent %lld kB", grownKb, sent / 1024);
        // The bound is 4 MiB. Buffering the 64 MiB offered would show as about 65,536 kB.
        QVERIFY2(grownKb < 4096, qPrintable(QStringLiteral("the server grew by %1 kB, having "
                                                           "been sent %2 kB")
                                                .arg(grownKb)
                                                .arg(sent / 1024)));
    }

    void deadlinesCloseSlowAndSilentClients_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("refusal"); // close code, HTTP status, or 0: closed without a word
        QTest::addColumn<QString>("reason");
        QTest::newRow("silent TCP connection") << "silent" << 0 << QString();
        QTest::newRow("slowloris request head") << "slowloris" << 408 << "did not arrive";
        QTest::newRow("upgraded, never authenticates") << "no auth" << 1008 << "No auth message";
        QTest::newRow("auth after the deadline") << "late auth" << 1008 << "No auth message";
        QTest::newRow("audio before auth") << "early audio" << 1008 << "Audio before auth";
        QTest::newRow("authenticated, then silent") << "idle" << 1008 << "Nothing received";
    }

    void deadlinesCloseSlowAndSilentClients() {
        QFETCH(QString, client);
        QFETCH(int, refusal);
        QFETCH(QString, reason);
        Backend backend(quickLimits());
        RawClient raw(backend.port());
        QVERIFY(raw.connected());
        if (client == QLatin1String("slowloris")) {
            raw.send("POST /api/translate/ HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            // Up to 30 bytes at 50 ms apart make 1.5 s, five times the 300 ms request deadline.
            // Each byte arrives well within it, so a timer restarted by every byte would never
            // fire.
            for (int i = 0; i < 30 && raw.isOpen(); ++i) {
                raw.send("X");
                QTest::qWait(50);
            }
        } else if (client == QLatin1String("no auth")) {
            QVERIFY(raw.upgrade());
        } else if (client == QLatin1String("late auth")) {
            QVERIFY(raw.upgrade());
            // Outlasts the 300 ms auth deadline, so a valid token arrives too late and must not
            // reach the verifier.
            QTest::qWait(500);
            raw.sendText(authMessage());
        } else if (client == QLatin1String("early audio")) {
            QVERIFY(raw.upgrade());
            // Sent at once, so the refusal has to come from the order of messages and not from a
            // deadline.
            raw.sendFrame(RawClient::Binary, QByteArray(3200, '\0'));
        } else if (client == QLatin1String("idle")) {
            QVERIFY(authenticate(raw));
        }

        QVERIFY(raw.closed());
        if (refusal >= 1000) {
            QVERIFY(raw.closeFrame());
            // The client must see the same code and reason that the server noted, so both ends are
            // checked.
            QCOMPARE(raw.closeFrame()->first, refusal);
            QVERIFY2(raw.closeFrame()->second.contains(reason),
                     qPrintable(raw.closeFrame()->second));
            QCOMPARE(backend.closeCode(1), refusal);
        } else if (refusal > 0) {
            QCOMPARE(raw.httpStatus(), refusal);
            QVERIFY(raw.httpBody().contains(reason.toUtf8()));
        } else {
            // A connection that sent nothing is closed without a single byte in answer.
            QVERIFY(raw.received().isEmpty());
        }
        // Only the session that authenticated in time ever reached the verifier.
        QCOMPARE(backend.tokens->size(), client == QLatin1String("idle") ? 1 : 0);
    }

    void realClientsStayWithinTheLimits() {
        ServerLimits limits = quickLimits();
        limits.sessionIdleTimeout = 600ms;
        Backend backend(limits);

        // A session that pauses its audio is kept alive by its pings alone.
        Timing timing;
        // A ping every 150 ms gives about four chances within the 600 ms idle limit.
        timing.keepalivePing = 150ms;
        // Longer than the whole test, so the client's own watchdog does not interfere with the
        // pause in audio.
        timing.noAudioWatchdog = 10s;
        WebSocketService service(backend.url(), timing);
        QSignalSpy status(&service, &TranscriptionStream::statusReceived);
        service.start(WebSocketConfig{}, AudioSource::Mic,
                      [](const TextCallback &done) { done(TextResult::success(goodToken)); });
        QTRY_VERIFY(statusTexts(status).contains(QString()));
        // A chunk of exactly the maximum size must pass: the limit is inclusive. Its recorded
        // length is compared below.
        service.sendAudioChunk(QByteArray(int(limits.maxAudioFrameBytes), '\x01'));
        // 1.5 s is two and a half times the idle limit, so a session still open after it was kept
        // alive by something other than audio.
        QTest::qWait(1500);
        QCOMPARE(backend.server->journal().kinds(1).count(QStringLiteral("close")), 0);
        QCOMPARE(backend.first(1, "audio").detail.value("bytes").toInt(),
                 int(limits.maxAudioFrameBytes));

        // A kept-alive HTTP connection closed while idle is simply opened again.
        QNetworkAccessManager network;
        for (int i = 0; i < 2; ++i) {
            const auto reply = translate(network, backend.url());
            QTRY_VERIFY(reply->isFinished());
            QCOMPARE(statusOf(reply), 200);
            // The pause outlasts the 300 ms request deadline, so the second round finds the first
            // connection expired and still has to get its 200.
            QTest::qWait(500);
        }
        service.stop();
    }

    void capsHoldWhileARealSessionGetsIn() {
        ServerLimits limits;
        limits.maxUnauthenticated = 12;
        limits.maxUnauthenticatedPerPeer = 4;
        Backend backend(limits);
        const QHostAddress flooder(QStringLiteral("127.0.0.2"));

        std::vector<std::unique_ptr<RawClient>> flood;
        for (int i = 0; i < 10; ++i)
            flood.push_back(std::make_unique<RawClient>(backend.port(), flooder));
        // Ten connections from one address against a cap of four per peer: 4 wait and 6 are
        // refused, each of those with a 429.
        QTRY_COMPARE(backend.server->gate().refused(), quint64(6));
        QCOMPARE(backend.server->gate().waiting(flooder), 4);
        int refused = 0;
        for (const auto &client : flood)
            refused += client->httpStatus(200) == 429 ? 1 : 0;
        QCOMPARE(refused, 6);

        // A real user's connection, still waiting to sign in, while the flood comes from many
        // addresses and exceeds the server-wide cap: the flood's own connections give way.
        RawClient user(backend.port());
        QVERIFY(user.connected());
        for (int peer = 3; peer < 7; ++peer) {
            for (int i = 0; i < 4; ++i)
                flood.push_back(std::make_unique<RawClient>(
                    backend.port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(peer))));
        }
        // The 4 still waiting, the user's 1 and 16 from four new addresses make 21. With room for
        // 12, 9 have to go. No new address exceeds its own cap of 4, so these are evictions and
        // not refusals.
        QTRY_COMPARE(backend.server->gate().evicted(), quint64(9));
        QCOMPARE(backend.server->gate().waiting(), 12);
        QCOMPARE(backend.server->gate().waiting(QHostAddress::LocalHost), 1);
        QVERIFY(user.isOpen());

        // The real user still gets in: acknowledgement, tokens and API answers.
        WebSocketService service(backend.url(), Timing{});
        QSignalSpy status(&service, &TranscriptionStream::statusReceived);
        service.start(WebSocketConfig{}, AudioSource::Mic,
                      [](const TextCallback &done) { done(TextResult::success(goodToken)); });
        QTRY_VERIFY(statusTexts(status).contains(QString()));
        QNetworkAccessManager network;
        const auto reply = translate(network, backend.url());
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(statusOf(reply), 200);
        QVERIFY(backend.server->gate().waiting() <= 12);
        service.stop();
    }

    void anotherUsersConnectionsCountTowardsNoCap_data() {
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<int>("waiting");
        // Of 12 connections, another user's are all dropped without an answer and none waits. For
        // this user 4 wait and 8 are refused, but a refusal sends an answer, so the holder counts
        // 0 as dropped.
        QTest::newRow("another user's are dropped as they come") << true << 12 << 0;
        QTest::newRow("this user's are capped as ever") << false << 0 << 4;
    }

    void anotherUsersConnectionsCountTowardsNoCap() {
        QFETCH(bool, otherUser);
        QFETCH(int, dropped);
        QFETCH(int, waiting);
        // setpriv can switch to another uid only as root.
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        ServerLimits limits;
        limits.maxUnauthenticatedPerPeer = 4;
        Backend backend(limits, ::geteuid());
        QStringList command{QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                            QString::fromLatin1(connectionHolder), QString::number(backend.port()),
                            QStringLiteral("12")};
        if (otherUser)
            command =
                QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                command;
        QProcess holder;
        // start() takes the list by reference, so it sees it without the program name that
        // takeFirst() removes, in whichever order the arguments are evaluated.
        holder.start(command.takeFirst(), command);
        // The holder prints its count after up to about a second. The server needs this process's
        // event loop meanwhile, so a blocking wait would leave the connections unhandled.
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 10000);
        QCOMPARE(holder.readLine().trimmed().toInt(), dropped);
        QCOMPARE(backend.server->gate().waiting(QHostAddress::LocalHost), waiting);

        // While the other account holds its connections, this user's app still gets in.
        if (otherUser) {
            WebSocketService service(backend.url(), Timing{});
            QSignalSpy status(&service, &TranscriptionStream::statusReceived);
            service.start(WebSocketConfig{}, AudioSource::Mic,
                          [](const TextCallback &done) { done(TextResult::success(goodToken)); });
            QTRY_VERIFY(statusTexts(status).contains(QString()));
            service.stop();
        }
        // The holder keeps its connections until its standard input ends, so closing the channel
        // is what lets it exit.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
    }

    void aProxysConnectionsShareNoPeersCap() {
        ServerLimits limits;
        limits.maxUnauthenticatedPerPeer = 4;
        Backend backend(limits);
        const QHostAddress proxy(QStringLiteral("127.0.0.9"));
        // Set before any connection is made, so that all ten are judged as coming from a proxy.
        backend.server->setProxies({proxy});
        std::vector<std::unique_ptr<RawClient>> users;
        for (int i = 0; i < 10; ++i)
            users.push_back(std::make_unique<RawClient>(backend.port(), proxy));
        // Ten waiting against a cap of four: the per-peer cap is not applied to the proxy's
        // address.
        QTRY_COMPARE(backend.server->gate().waiting(proxy), 10);
        QCOMPARE(backend.server->gate().refused(), quint64(0));
    }

    void recordNeverHoldsTheToken() {
        Backend backend;
        const QString path = dir.filePath(QStringLiteral("record.jsonl"));
        // setOutputFile() returns an error text, and an empty one means the file is in use.
        QCOMPARE(backend.server->journal().setOutputFile(path), QString());
        RawClient client(backend.port());
        QVERIFY(authenticate(client));
        // A second auth message and a key in the configuration are kept out as well.
        client.sendText(authMessage());
        client.sendText(R"({"type":"config","model":"stt-rt-v4","api_key":"secret-key-77"})");
        client.sendText(R"({"type":"ping"})");
        // Messages on one connection arrive in order, so once the ping is in the journal the
        // second auth and the configuration have been handled too.
        QTRY_VERIFY(backend.server->journal().kinds(1).contains(QStringLiteral("ping")));
        QNetworkAccessManager network;
        const auto reply = translate(network, backend.url());
        QTRY_VERIFY(reply->isFinished());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray record = file.readAll();
        // Checked first, because an empty or unwritten file would also contain no token.
        QVERIFY(record.contains("api_request"));
        QVERIFY2(!record.contains(goodToken.toUtf8()), "the token reached the record");
        QVERIFY2(!record.contains("secret-key-77"), "the key reached the record");
        const QJsonObject auth = backend.first(1, "auth").detail.value("message").toObject();
        QCOMPARE(auth.value("type").toString(), QStringLiteral("auth"));
        // The message is kept with its token replaced by the length alone, here "<withheld: 22
        // characters>".
        QCOMPARE(auth.value("token").toString(),
                 QStringLiteral("<withheld: %1 characters>").arg(goodToken.size()));
        QCOMPARE(backend.tokens->value(0), goodToken); // what the verifier received
    }

    void theJournalKeepsTheLatestEventsOnly() {
        EventJournal journal;
        journal.setRetainedEvents(100);
        for (int i = 0; i < 1000; ++i)
            journal.record(1, QStringLiteral("audio"), {{QStringLiteral("n"), i}});
        // At most 100, not exactly 100, so the journal is free to discard several events at a
        // time.
        QVERIFY(journal.events().size() <= 100);
        // Kept and dropped events add up to the 1000 recorded, so nothing vanishes uncounted.
        QCOMPARE(journal.events().size() + journal.droppedEvents(), 1000);
        QCOMPARE(journal.events().last().detail.value("n").toInt(), 999);
    }

    void serverLogsNoToken() {
        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Turns on debug output for all logging categories, Qt's own included, so the check covers
        // the most talkative setting.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
        server.setProcessEnvironment(environment);
        server.start(qEnvironmentVariable("LEXAVO_SERVER"),
                     {QStringLiteral("--engine"), QStringLiteral("scripted"),
                      QStringLiteral("--token"), goodToken});
        QVERIFY(server.waitForReadyRead(5000));
        // The server picks its port and announces it on its first line of output, which must be
        // read before a client can connect.
        const QRegularExpressionMatch listening =
            QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                .match(QString::fromLatin1(server.readLine()));
        QVERIFY(listening.hasMatch());
        const auto port = quint16(listening.captured(1).toUInt());

        RawClient client(port);
        QVERIFY(authenticate(client));
        QNetworkAccessManager network;
        const auto reply =
            translate(network, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        QTRY_VERIFY(reply->isFinished());
        // Both ways in have now handled the token with success, so its absence from the output
        // below means something.
        QCOMPARE(statusOf(reply), 200);
        server.terminate();
        QVERIFY(server.waitForFinished(5000));
        // Read after the process has ended, so messages written during shutdown are included.
        const QByteArray output = server.readAllStandardError() + server.readAllStandardOutput();
        QVERIFY2(!output.contains(goodToken.toUtf8()), output.constData());
    }
};

QTEST_GUILESS_MAIN(TestServerLimits)
#include "tst_server_limits.moc"
