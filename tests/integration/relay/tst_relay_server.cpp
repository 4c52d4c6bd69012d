#include "app_socket.h"
#include "closed_service.h"
#include "fake_speech_service.h"
#include "fakes.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "process_status.h"
#include "transport/websocket_service.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

namespace {

const QString appToken = QStringLiteral("app-id-token-relay");
const QByteArray upstreamKey = "upstream-key-c0ffee-7731";

// lexavo-server itself, running the relay engine against the stand-in service.
struct RelayServer {
    explicit RelayServer(const QUrl &upstream, bool keyInEnvironment = false) {
        QStringList arguments{QStringLiteral("--engine"),       QStringLiteral("relay"),
                              QStringLiteral("--upstream-url"), upstream.toString(),
                              QStringLiteral("--token"),        appToken};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Everything the server can say, to show that none of it is the key.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
        if (keyInEnvironment) {
            environment.insert(QStringLiteral("LEXAVO_UPSTREAM_KEY"),
                               QString::fromLatin1(upstreamKey));
        } else {
            QFile key(dir.filePath(QStringLiteral("upstream.key")));
            if (!key.open(QIODevice::WriteOnly) || key.write(upstreamKey + '\n') < 0)
                qFatal("cannot write the key file");
            arguments << QStringLiteral("--upstream-key-file") << key.fileName();
        }
        process.setProcessEnvironment(environment);
        start(arguments);
    }
    explicit RelayServer(const QStringList &arguments) { start(arguments); }
    void start(const QStringList &arguments) {
        process.start(qEnvironmentVariable("LEXAVO_SERVER"), arguments);
        if (!process.waitForReadyRead(10000))
            qFatal("lexavo-server did not start: %s", process.readAllStandardError().constData());
        const QRegularExpressionMatch listening =
            QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                .match(QString::fromLatin1(process.readLine()));
        port = quint16(listening.captured(1).toUInt());
    }
    ~RelayServer() {
        process.terminate();
        process.waitForFinished(5000);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }
    QByteArray procFile(const char *name) const {
        QFile file(QStringLiteral("/proc/%1/%2").arg(process.processId()).arg(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
};

QUrl socketUrl(quint16 port) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(port));
}

int exitCodeOf(const QStringList &arguments, QByteArray *output) {
    QProcess process;
    process.start(qEnvironmentVariable("LEXAVO_SERVER"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    *output = process.readAllStandardError();
    return process.exitCode();
}

} // namespace

// The app's session core and socket client against lexavo-server's relay engine and the
// stand-in speech service, all real processes and sockets on loopback.
class TestRelayServer : public QObject {
    Q_OBJECT

private slots:
    void theAppShowsTheServicesTokensInBothPanes() {
        FakeSpeechService upstream;
        RelayServer server(upstream.url());
        QVERIFY(server.port != 0);

        MemoryPreferenceStore store;
        SystemClock clock;
        FakeAuthState auth;
        SessionServices services(store, clock);
        services.timing = Timing().scaledDown(10);
        services.socket = std::make_unique<WebSocketService>(server.url(), services.timing);
        TranscriptionViewModel viewModel(std::move(services));
        auth.user =
            AuthUser{QStringLiteral("uid-1"), QStringLiteral("a@example.com"), {}, {}, appToken};
        auth.freshToken = TextResult::success(appToken);
        viewModel.configureAuthentication(&auth);
        viewModel.settings()->setTranscriptionLanguages({QStringLiteral("en")});
        viewModel.settings()->setTranslationLanguage(QStringLiteral("de"));
        viewModel.startRecording();

        QTRY_VERIFY_WITH_TIMEOUT(!upstream.stream(0).startText.isEmpty(), 10000);
        QCOMPARE(upstream.stream(0).start.value("translation").toObject(),
                 QJsonObject({{"type", "one_way"}, {"target_language", "de"}}));
        upstream.send(0, R"({"tokens":[{"text":" Good","is_final":true,"speaker":"1",)"
                         R"("language":"en"},{"text":" Guten","is_final":true,"speaker":"1",)"
                         R"("language":"de","translation_status":"translation"},)"
                         R"({"text":" morning","is_final":false,"speaker":"1","language":"en"}]})");
        QTRY_COMPARE(viewModel.transcriptionSegments().size(), 1);
        QCOMPARE(viewModel.transcriptionSegments().at(0).finalText, QStringLiteral(" Good"));
        QCOMPARE(viewModel.transcriptionSegments().at(0).tempText, QStringLiteral(" morning"));
        QCOMPARE(viewModel.translationSegments().size(), 1);
        QCOMPARE(viewModel.translationSegments().at(0).finalText, QStringLiteral(" Guten"));

        viewModel.stopRecording();
        QTRY_VERIFY(upstream.stream(0).ended);
    }

    // What no reconnect can mend ends the session's connecting at once: a red banner that waits
    // for the user, with the one thing that helps on its button, and a session that no longer
    // counts as live. However the service says it, the app reads the same.
    void aRefusedKeyAnEmptyAccountOrNoServiceStopsTheSession_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("accountError");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("action");
        const auto refused = int(StatusReason::KeyRefused);
        QTest::newRow("a wrong key, refused by the open stream")
            << "stand-in" << 0 << refused << int(BannerAction::OpenKeySheet);
        QTest::newRow("a wrong key, refused at the handshake (401)")
            << "401 Unauthorized" << 0 << refused << int(BannerAction::OpenKeySheet);
        QTest::newRow("a key without rights, refused at the handshake (403)")
            << "403 Forbidden" << 0 << refused << int(BannerAction::OpenKeySheet);
        QTest::newRow("no credit left (402)")
            << "stand-in" << 402 << int(StatusReason::AccountLimit) << int(BannerAction::Retry);
        QTest::newRow("over the quota (429)")
            << "stand-in" << 429 << int(StatusReason::AccountLimit) << int(BannerAction::Retry);
        QTest::newRow("a host that answers no handshake")
            << "" << 0 << int(StatusReason::ServiceUnreachable) << int(BannerAction::Retry);
        QTest::newRow("nobody listening")
            << "gone" << 0 << int(StatusReason::ServiceUnreachable) << int(BannerAction::Retry);
    }
    void aRefusedKeyAnEmptyAccountOrNoServiceStopsTheSession() {
        QFETCH(QString, service);
        QFETCH(int, accountError);
        QFETCH(int, reason);
        QFETCH(int, action);
        FakeSpeechService::Behaviour behaviour;
        behaviour.acceptedKey = accountError ? upstreamKey : QByteArray("another-key");
        if (accountError)
            behaviour.accountError = accountError;
        FakeSpeechService standIn(behaviour);
        ClosedService closed(service.toLatin1());
        const bool usesStandIn = service == QLatin1String("stand-in");
        const bool gone = service == QLatin1String("gone");
        if (gone)
            closed.server.close();
        RelayServer server(usesStandIn ? standIn.url() : closed.url());
        const auto attempts = [&] {
            return usesStandIn ? standIn.streamCount() : closed.connections;
        };

        MemoryPreferenceStore store;
        SystemClock clock;
        FakeAuthState auth;
        SessionServices services(store, clock);
        services.timing = Timing().scaledDown(10);
        auto socket = std::make_unique<WebSocketService>(server.url(), services.timing);
        QSignalSpy statuses(socket.get(), &TranscriptionStream::statusReceived);
        services.socket = std::move(socket);
        TranscriptionViewModel viewModel(std::move(services));
        auth.user = AuthUser{QStringLiteral("uid-1"), {}, {}, {}, appToken};
        auth.freshToken = TextResult::success(appToken);
        viewModel.configureAuthentication(&auth);
        QElapsedTimer since;
        since.start();
        viewModel.startRecording();

        QTRY_VERIFY_WITH_TIMEOUT(viewModel.isStalled(), 2000);
        QVERIFY2(since.elapsed() < 2000, qPrintable(QString::number(since.elapsed())));
        const BackendNotification note = *viewModel.notification();
        QCOMPARE(note.kind, NotificationKind::Error);
        QVERIFY(note.persistent && note.offersRetry);
        QCOMPARE(int(note.action), action);
        QVERIFY(std::any_of(statuses.cbegin(), statuses.cend(), [reason](const QList<QVariant> &s) {
            return int(s.at(0).value<SessionStatus>().reason) == reason;
        }));
        // Ten reconnect delays later, still the one attempt.
        QTest::qWait(int(viewModel.timing().reconnectDelay.count()) * 10);
        QCOMPARE(attempts(), gone ? 0 : 1);
        QVERIFY(viewModel.isStalled());
        viewModel.stopRecording();
    }

    void theKeyIsNeverInTheCommandLineNorALogLine_data() {
        QTest::addColumn<bool>("keyInEnvironment");
        QTest::newRow("key file") << false;
        QTest::newRow("environment") << true;
    }

    void theKeyIsNeverInTheCommandLineNorALogLine() {
        QFETCH(bool, keyInEnvironment);
        FakeSpeechService upstream;
        RelayServer server(upstream.url(), keyInEnvironment);
        QVERIFY(server.port != 0);
        QVERIFY(!server.procFile("cmdline").contains(upstreamKey));
        QVERIFY(!server.procFile("environ").contains(upstreamKey));

        WebSocketService service(server.url(), Timing().scaledDown(10));
        service.start(WebSocketConfig{}, AudioSource::Mic,
                      [](const TextCallback &done) { done(TextResult::success(appToken)); });
        QTRY_VERIFY_WITH_TIMEOUT(!upstream.stream(0).startText.isEmpty(), 10000);
        QCOMPARE(upstream.stream(0).authorization, "Bearer " + upstreamKey);
        upstream.drop(0);
        service.stop();
        server.process.terminate();
        QVERIFY(server.process.waitForFinished(5000));
        const QByteArray output =
            server.process.readAllStandardError() + server.process.readAllStandardOutput();
        QVERIFY(!output.isEmpty());
        QVERIFY2(!output.contains(upstreamKey), output.constData());
        QVERIFY2(!output.contains(appToken.toUtf8()), output.constData());
    }

    void refusesUnsafeOrBrokenSettings_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString beyond = QStringLiteral("beyond loopback needs --firebase-project");
        QTest::newRow("a token list beyond loopback")
            << QStringList{"--engine", "scripted", "--listen", "0.0.0.0:0", "--token", "t"}
            << beyond;
        QTest::newRow("the emulator beyond loopback")
            << QStringList{"--engine",           "scripted", "--listen",           "[::]:0",
                           "--firebase-project", "demo-x",   "--firebase-emulator"}
            << beyond;
        QTest::newRow("a bad listen address")
            << QStringList{"--engine", "scripted", "--listen", "everywhere"} << "--listen takes";
        QTest::newRow("no key for the relay")
            << QStringList{"--engine", "relay"} << "needs the speech service key";
        QTest::newRow("the key in the clear") << QStringList{"--engine",
                                                             "relay",
                                                             "--upstream-url",
                                                             "ws://speech.example/",
                                                             "--upstream-key-file",
                                                             "/dev/null"}
                                              << "ws:// only for this machine";
        QTest::newRow("translation in the clear")
            << QStringList{"--engine", "scripted", "--translator",
                           "libretranslate=http://translate.example"}
            << "https://";
        QTest::newRow("a configuration that is not there")
            << QStringList{"--config", "/nonexistent/lexavo.json"}
            << "cannot read the configuration";
    }

    void refusesUnsafeOrBrokenSettings() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        QByteArray output;
        QCOMPARE(exitCodeOf(arguments, &output), 2);
        QVERIFY2(output.contains(said.toUtf8()), output.constData());
    }

    void aConfigurationFileSetsWhatTheCommandLineDoesNot() {
        QTemporaryDir dir;
        QFile config(dir.filePath(QStringLiteral("lexavo-server.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(R"({"engine":"scripted","token":["cfg-token"],"access-log":true,)"
                     R"("limit":{"max-sessions-per-user":1},"port":1})");
        config.close();
        // The command line's port wins over the file's.
        RelayServer server({QStringLiteral("--config"), config.fileName(), QStringLiteral("--port"),
                            QStringLiteral("0")});
        QVERIFY(server.port > 1);
        AppSocket first(socketUrl(server.port), QStringLiteral("cfg-token"));
        QVERIFY(first.acknowledged());
        AppSocket second(socketUrl(server.port), QStringLiteral("cfg-token"));
        QVERIFY(second.closed());
        QVERIFY(second.lastText().contains(QLatin1String("already has 1 sessions")));
        first.socket.close();
        QVERIFY(first.closed());
        server.process.terminate(); // nothing open: it ends at once
        QVERIFY(server.process.waitForFinished(10000));
        const QList<QByteArray> lines = server.process.readAllStandardError().split('\n');
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QByteArray &line) {
            return QJsonDocument::fromJson(line).object().value("event") ==
                   QLatin1String("session");
        }));
    }

    void aHostileServiceCostsTheRelayLittleMemory_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("frameBytes");
        QTest::newRow("one frame of 64 MiB") << qint64(64 << 20) << qint64(64 << 20);
        QTest::newRow("64 MiB in frames of 512 kiB") << qint64(64 << 20) << qint64(512 << 10);
        QTest::newRow("200,000 continuation frames") << qint64(200000 * 256) << qint64(256);
    }

    // The relay in its own process, so that its peak memory is its own.
    void aHostileServiceCostsTheRelayLittleMemory() {
        QFETCH(qint64, bytes);
        QFETCH(qint64, frameBytes);
        FakeSpeechService upstream;
        QTemporaryDir dir;
        QFile key(dir.filePath(QStringLiteral("upstream.key")));
        QVERIFY(key.open(QIODevice::WriteOnly) && key.write(upstreamKey) > 0);
        key.close();
        RelayServer server({QStringLiteral("--engine"), QStringLiteral("relay"),
                            QStringLiteral("--upstream-url"), upstream.url().toString(),
                            QStringLiteral("--upstream-key-file"), key.fileName(),
                            QStringLiteral("--token"), appToken});
        AppSocket app(socketUrl(server.port), appToken);
        QVERIFY(app.acknowledged());
        app.socket.sendTextMessage(R"({"type":"config","model":"stt-rt-v4"})");
        QTRY_VERIFY(!upstream.stream(0).startText.isEmpty());
        const QString pid = QString::number(server.process.processId());
        QFile clearRefs(QStringLiteral("/proc/%1/clear_refs").arg(pid));
        QVERIFY(clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1);
        clearRefs.close();
        const qint64 beforeKb = processStatusKb(pid, "VmRSS:");

        upstream.sendLarge(0, bytes, frameBytes);
        QVERIFY(app.closed());
        const qint64 grownKb = processStatusKb(pid, "VmHWM:") - beforeKb;
        qInfo("relay peak grew by %lld kB (from %lld kB)", grownKb, beforeKb);
        QVERIFY2(grownKb < 16 * 1024, qPrintable(QString::number(grownKb)));
        QCOMPARE(app.classified(ServerMessage::Kind::ServerError), 1);
        QVERIFY(app.lastText().contains(QLatin1String("larger than")));
        for (const QByteArray &text : app.texts)
            QVERIFY(text.size() < 4096);
    }

    // The app's own socket, facing a backend that sends it more than any message it expects.
    void theAppClosesOnAnOversizedMessage() {
        FakeSpeechService backend;
        WebSocketService socket(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(backend.url().port())),
            Timing().scaledDown(10));
        socket.start(WebSocketConfig{}, AudioSource::Mic,
                     [](const TextCallback &done) { done(TextResult::success(appToken)); });
        QTRY_VERIFY(!backend.stream(0).startText.isEmpty());
        backend.sendLarge(0, WebSocketService::maxIncomingMessageBytes + 1, 64 << 10);
        QTRY_VERIFY(!backend.stream(0).open);
        QCOMPARE(backend.stream(0).closeCode, int(QWebSocketProtocol::CloseCodeTooMuchData));
        socket.stop();
    }

    // One key serves every user, so the service's own limit of concurrent streams is the
    // deployment's: the 11th session must read that, once, and not reconnect into it.
    void theServicesStreamLimitReadsAsSuchAndIsNotRetried() {
        FakeSpeechService::Behaviour limited;
        limited.maxConcurrentStreams = 10;
        FakeSpeechService upstream(limited);
        QTemporaryDir dir;
        QFile key(dir.filePath(QStringLiteral("upstream.key")));
        QVERIFY(key.open(QIODevice::WriteOnly) && key.write(upstreamKey) > 0);
        key.close();
        RelayServer server({QStringLiteral("--engine"), QStringLiteral("relay"),
                            QStringLiteral("--upstream-url"), upstream.url().toString(),
                            QStringLiteral("--upstream-key-file"), key.fileName(),
                            QStringLiteral("--token"), appToken, QStringLiteral("--limit"),
                            QStringLiteral("max-sessions-per-user=20")});
        std::vector<std::unique_ptr<AppSocket>> others;
        for (int i = 0; i < 10; ++i) {
            others.push_back(std::make_unique<AppSocket>(socketUrl(server.port), appToken));
            QVERIFY(others.back()->acknowledged());
            others.back()->socket.sendTextMessage(R"({"type":"config","model":"stt-rt-v4"})");
        }
        QTRY_COMPARE_WITH_TIMEOUT(upstream.streamCount(), 10, 10000);
        QTRY_VERIFY(!upstream.stream(9).startText.isEmpty());

        MemoryPreferenceStore store;
        SystemClock clock;
        FakeAuthState auth;
        SessionServices services(store, clock);
        services.timing = Timing().scaledDown(10);
        services.socket = std::make_unique<WebSocketService>(server.url(), services.timing);
        TranscriptionViewModel viewModel(std::move(services));
        auth.user =
            AuthUser{QStringLiteral("uid-1"), QStringLiteral("a@example.com"), {}, {}, appToken};
        auth.freshToken = TextResult::success(appToken);
        viewModel.configureAuthentication(&auth);
        viewModel.startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(viewModel.isStalled(), 10000);
        QVERIFY2(viewModel.notificationMessage().contains(QLatin1String("at capacity")),
                 qPrintable(viewModel.notificationMessage()));
        QVERIFY(upstream.stream(10).refused);
        // Three reconnect delays of this timing, and more: no attempt follows.
        QTest::qWait(int(Timing().scaledDown(10).reconnectDelay.count()) * 5);
        QCOMPARE(upstream.streamCount(), 11);
        QVERIFY(viewModel.isStalled());

        QNetworkAccessManager network;
        QNetworkReply *reply =
            network.get(QNetworkRequest(server.url().resolved(QUrl("/metrics"))));
        QTRY_VERIFY(reply->isFinished());
        const QByteArray metrics = reply->readAll();
        reply->deleteLater();
        QVERIFY2(metrics.contains("lexavo_upstream_limit_refusals_total 1\n"), metrics.constData());
        QVERIFY(metrics.contains("lexavo_upstream_errors_total{code=\"429\"} 1\n"));

        // Once a stream ends, the user's retry is taken.
        others.front()->socket.close();
        QTRY_VERIFY(!upstream.stream(0).open);
        viewModel.retryConnection();
        QTRY_VERIFY_WITH_TIMEOUT(!upstream.stream(11).startText.isEmpty(), 10000);
        QVERIFY(!upstream.stream(11).refused);
        QTRY_VERIFY(!viewModel.isStalled());
        viewModel.stopRecording();
    }

    void sigtermLetsSessionsRunThenClosesThem() {
        RelayServer server({QStringLiteral("--engine"), QStringLiteral("scripted"),
                            QStringLiteral("--token"), QStringLiteral("t"),
                            QStringLiteral("--drain-grace"), QStringLiteral("1")});
        AppSocket app(socketUrl(server.port), QStringLiteral("t"));
        QVERIFY(app.acknowledged());
        QElapsedTimer clock;
        clock.start();
        server.process.terminate();
        QTest::qWait(500);
        QCOMPARE(app.socket.state(), QAbstractSocket::ConnectedState); // within its grace
        QVERIFY(app.closed());
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(app.socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
        QVERIFY(app.lastText().contains(QLatin1String("shutting down")));
        QTRY_COMPARE(server.process.state(), QProcess::NotRunning);
        QCOMPARE(server.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRelayServer)
#include "tst_relay_server.moc"
