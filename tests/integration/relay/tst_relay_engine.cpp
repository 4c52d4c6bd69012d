#include "app_socket.h"
#include "backend_server.h"
#include "domain/session_context.h"
#include "fake_speech_service.h"
#include "relay/relay_recogniser.h"
#include "relay/start_request.h"
#include "resident_memory.h"
#include "transport/socket_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using namespace lexavo;
using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString appToken = QStringLiteral("app-id-token");
const QByteArray upstreamKey = "upstream-key-5e1f0a";

QJsonObject json(const char *text) {
    return QJsonDocument::fromJson(text).object();
}

// lexavo-server's core in this process running the relay engine against the fake service.
struct Relay {
    explicit Relay(FakeSpeechService::Behaviour behaviour = {},
                   const std::function<void(RelaySettings &)> &tweak = {})
        : upstream(behaviour) {
        auto relaySettings = std::make_shared<RelaySettings>();
        relaySettings->url = upstream.url();
        relaySettings->key = upstreamKey;
        if (tweak)
            tweak(*relaySettings);
        settings = relaySettings;
        server = std::make_unique<BackendServer>(
            std::make_unique<AcceptedTokensVerifier>(QSet<QString>{appToken}),
            std::make_unique<RelayRecogniserFactory>(relaySettings));
        if (server->listen() == 0)
            qFatal("cannot listen on 127.0.0.1");
    }
    QUrl socketUrl() const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(server->port()));
    }

    FakeSpeechService upstream;
    std::shared_ptr<const RelaySettings> settings;
    std::unique_ptr<BackendServer> server;
};

// The app: authenticates, then sends its configuration and the WAV header.
bool begin(AppSocket &app,
           const QJsonObject &config = json(R"({"type":"config",)"
                                            R"("model":"stt-rt-v4","language":"en",)"
                                            R"("language_hints":["en"]})")) {
    if (!app.acknowledged())
        return false;
    app.socket.sendTextMessage(QString::fromUtf8(QJsonDocument(config).toJson()));
    app.socket.sendBinaryMessage(makeWAVHeader(16000, 1, 16));
    return true;
}

QByteArray frame(int number) {
    QByteArray pcm(3200, '\0');
    pcm.replace(0, 4, QByteArray::number(number).rightJustified(4, '0'));
    return pcm;
}

} // namespace

// The relay engine between the app's socket and a stand-in for the cloud speech service.
class TestRelayEngine : public QObject {
    Q_OBJECT

private slots:
    void startRequestFollowsTheAppsConfiguration_data() {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QJsonObject>("start");
        const QByteArray common = R"("audio_format":"pcm_s16le","sample_rate":16000,)"
                                  R"("num_channels":1,)";
        QTest::newRow("one-way, the app's default")
            << json(R"({"type":"config","model":"stt-rt-v4","audio_format":"pcm_s16le",)"
                    R"("sample_rate":16000,"num_channels":1,"language":"en",)"
                    R"("enable_speaker_diarization":true,"enable_language_identification":false,)"
                    R"("language_hints":["en"],"enable_streaming_translation":true,)"
                    R"("translation":{"type":"one_way","target_language":"de"}})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false,)"
                    R"("language_hints":["en"],)"
                    R"("translation":{"type":"one_way","target_language":"de"}})");
        QTest::newRow("two-way, two languages identified, a retired model")
            << json(R"({"model":"stt-rt-v3","language":"en","language_hints":["en","ru","en"],)"
                    R"("enable_language_identification":true,"enable_speaker_diarization":false,)"
                    R"("translation":{"type":"two_way","language_a":"en","language_b":"ru",)"
                    R"("target_language":"xx"}})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":false,"enable_language_identification":true,)"
                    R"("language_hints":["en","ru"],)"
                    R"("translation":{"type":"two_way","language_a":"en","language_b":"ru"}})");
        QTest::newRow("no hints: the primary language; a model the map does not know")
            << json(R"({"model":"stt-rt-v9","language":"fr","language_hints":[],)"
                    R"("enable_streaming_translation":false,)"
                    R"("translation":{"type":"one_way","target_language":"de"}})")
            << json(R"({"model":"stt-rt-v9",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false,)"
                    R"("language_hints":["fr"]})");
        QTest::newRow("a translation without its languages, no model, an older app's text context")
            << json(R"({"translation":{"type":"one_way"},"context":" Dr. Smith, Celebrex "})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false,)"
                    R"("context":{"text":"Dr. Smith, Celebrex"}})");
        QTest::newRow("the context's sections pass on; malformed entries and sections do not")
            << json(R"({"context":{"general":[{"key":"domain","value":"medical"},{"key":5},)"
                    R"({"key":"topic","value":" "}],"text":" ","terms":["metformin",7,"",)"
                    R"(" Dr. Okonkwo "],"translation_terms":[{"source":"a"}],"extra":1}})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false,)"
                    R"("context":{"general":[{"key":"domain","value":"medical"}],)"
                    R"("terms":["metformin","Dr. Okonkwo"]}})");
        QTest::newRow("a context of no use is left out")
            << json(R"({"context":{"terms":[],"text":""}})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false})");
        QTest::newRow("stereo 48 kHz, a structured context, a key the app must not send")
            << json(R"({"model":"stt-rt-v4","sample_rate":48000,"num_channels":2,)"
                    R"("api_key":"from-the-app","context":{"terms":["Zyrtec"]}})")
            << json(R"({"model":"stt-rt-v5","audio_format":"pcm_s16le","sample_rate":48000,)"
                    R"("num_channels":2,"enable_speaker_diarization":true,)"
                    R"("enable_language_identification":false,"context":{"terms":["Zyrtec"]}})");
        QTest::newRow("impossible rate and channels fall back")
            << json(R"({"sample_rate":"16000","num_channels":7})")
            << json(R"({"model":"stt-rt-v5",)" + common +
                    R"("enable_speaker_diarization":true,"enable_language_identification":false})");
    }

    void startRequestFollowsTheAppsConfiguration() {
        QFETCH(QJsonObject, config);
        QFETCH(QJsonObject, start);
        RelaySettings settings;
        QCOMPARE(startRequest(config, settings), start);
    }

    void theServiceGetsTheContextObjectAndRefusesText() {
        Relay relay;
        AppSocket app(relay.socketUrl(), appToken);
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v4");
        config.language = QStringLiteral("en");
        config.languageHints = {QStringLiteral("en")};
        config.translation = {QStringLiteral("one_way"), {}, {}, QStringLiteral("de")};
        const SessionContext context = SessionContext::from(
            ContextCategory::Medical,
            QStringLiteral("metformin, Dr. Okonkwo\nWard round notes for the cardiology team."));
        config.context = context.toJson();
        QVERIFY(begin(app, QJsonDocument::fromJson(makeConfigMessage(config)).object()));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        app.socket.sendBinaryMessage(frame(1));
        QTRY_COMPARE(relay.upstream.stream(0).audioFrames, 1);
        const FakeSpeechService::Stream stream = relay.upstream.stream(0);
        QVERIFY(!stream.refused);
        QCOMPARE(stream.start.value("context").toObject(),
                 json(R"({"general":[{"key":"domain","value":"medical"}],)"
                      R"("text":"Ward round notes for the cardiology team.",)"
                      R"("terms":["metformin","Dr. Okonkwo"]})"));
        QCOMPARE(app.classified(ServerMessage::Kind::SonioxError), 0);

        // The stand-in refuses the older plain-text form, as the service does.
        QWebSocket direct;
        QList<QByteArray> answers;
        connect(&direct, &QWebSocket::textMessageReceived, this,
                [&answers](const QString &text) { answers.append(text.toUtf8()); });
        direct.open(relay.upstream.url());
        QTRY_COMPARE(direct.state(), QAbstractSocket::ConnectedState);
        direct.sendTextMessage(QStringLiteral(R"({"model":"stt-rt-v5","context":"metformin"})"));
        QTRY_COMPARE(direct.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(relay.upstream.stream(1).refused);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(classifyServerMessage(answers.first()).kind, ServerMessage::Kind::SonioxError);
    }

    void theKeyTravelsInTheHandshakeOnly() {
        Relay relay({},
                    [](RelaySettings &s) { s.mapModel(QStringLiteral("stt-rt-v4=stt-rt-v6")); });
        AppSocket app(relay.socketUrl(), appToken);
        const QJsonObject config =
            json(R"({"type":"config","model":"stt-rt-v4","language":"en","api_key":"x"})");
        QVERIFY(begin(app, config));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        const FakeSpeechService::Stream stream = relay.upstream.stream(0);
        QCOMPARE(stream.authorization, "Bearer " + upstreamKey);
        QVERIFY(!stream.startText.contains(upstreamKey));
        QVERIFY(!stream.start.contains(QStringLiteral("api_key")));
        QCOMPARE(stream.start, startRequest(config, *relay.settings));
        QCOMPARE(stream.start.value("model").toString(), QStringLiteral("stt-rt-v6"));
    }

    void audioPassesOnAndKeepalivesFillThePauses() {
        Relay relay({}, [](RelaySettings &s) { s.keepaliveInterval = 100ms; });
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        for (int i = 1; i <= 5; ++i)
            app.socket.sendBinaryMessage(frame(i));
        app.socket.sendTextMessage(QString::fromUtf8(makePingMessage()));
        QTRY_COMPARE(relay.upstream.stream(0).audioFrames, 5);
        QTest::qWait(350);
        const FakeSpeechService::Stream stream = relay.upstream.stream(0);
        QCOMPARE(stream.audioBytes, 5 * 3200); // the WAV header is not audio
        for (int i = 0; i < 5; ++i)
            QCOMPARE(stream.audioHeads.at(i).left(4),
                     QByteArray::number(i + 1).rightJustified(4, '0'));
        QVERIFY2(stream.keepalives >= 2, qPrintable(QString::number(stream.keepalives)));
        QVERIFY(stream.texts.isEmpty()); // the app's ping stays here
        QCOMPARE(relay.server->metrics().audioSeconds(), 0.5);
    }

    void tokenBatchesComeBackUnchanged() {
        Relay relay;
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        const QList<QByteArray> batches{
            R"({"tokens":[{"text":" Hel","is_final":true,"speaker":"1","language":"en",)"
            R"("confidence":0.91,"start_ms":120,"end_ms":300}],"final_audio_proc_ms":300,)"
            R"("total_audio_proc_ms":540})",
            R"({"tokens":[{"text":"lo","is_final":true,"speaker":"1"},{"text":" Ha",)"
            R"("is_final":false,"translation_status":"translation","language":"de"}],)"
            R"("final_audio_proc_ms":600,"total_audio_proc_ms":900})",
            R"({"total_audio_proc_ms":1000,"tokens":[]})"};
        for (const QByteArray &batch : batches)
            relay.upstream.send(0, batch);
        QTRY_COMPARE(app.texts.size(), 1 + batches.size());
        QCOMPARE(app.texts.mid(1), batches);
    }

    void theServicesErrorReachesTheAppAsItsOwn() {
        Relay relay;
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        relay.upstream.send(0, R"({"error_code":503,"error_message":"Cannot continue request."})");
        relay.upstream.close(0, 1011);
        QVERIFY(app.closed());
        QCOMPARE(app.classified(ServerMessage::Kind::SonioxError), 1);
        QCOMPARE(app.lastText(), QStringLiteral("Soniox 503: Cannot continue request."));
        QCOMPARE(app.classified(ServerMessage::Kind::SonioxDisconnected), 0);
        QCOMPARE(int(app.socket.closeCode()), 1011); // failed, not a normal end
        QCOMPARE(relay.server->metrics().upstreamErrors(QStringLiteral("503")), quint64(1));
    }

    void theLossOfTheServiceIsSonioxDisconnected() {
        Relay relay;
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        relay.upstream.drop(0);
        QVERIFY(app.closed());
        QCOMPARE(app.classified(ServerMessage::Kind::SonioxDisconnected), 1);
        QCOMPARE(relay.server->metrics().upstreamErrors(QStringLiteral("disconnected")),
                 quint64(1));
    }

    void anUnreachableServiceIsTheServersOwnError() {
        Relay relay({}, [](RelaySettings &s) { s.url.setPort(1); });
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(app.closed());
        QCOMPARE(app.classified(ServerMessage::Kind::ServerError), 1);
        QCOMPARE(app.classified(ServerMessage::Kind::Authenticated), 0);
    }

    void theAppsEndOfAudioEndsTheStream() {
        Relay relay;
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        app.socket.sendBinaryMessage(frame(1));
        app.socket.sendBinaryMessage(QByteArray());
        QTRY_VERIFY(relay.upstream.stream(0).ended);
        QCOMPARE(relay.upstream.stream(0).audioFrames, 1);
        // The service's last word comes through; its close is no loss.
        QTRY_VERIFY(app.texts.last().contains("\"finished\":true"));
        QVERIFY(app.closed());
        QCOMPARE(app.classified(ServerMessage::Kind::SonioxDisconnected), 0);
    }

    void aSlowServiceGetsABoundedBacklog() {
        Relay relay({}, [](RelaySettings &s) { s.maxBufferedBytes = 64 * 1024; });
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        relay.upstream.stall(4s);
        QVERIFY(resident_memory::resetPeak());
        const qint64 before = resident_memory::currentKb();
        // Far more than the kernel's socket buffers hold, as fast as the relay takes it.
        qint64 sent = 0;
        while (sent < 64 * 1024 * 1024 && app.socket.state() == QAbstractSocket::ConnectedState &&
               app.classified(ServerMessage::Kind::ServerError) == 0) {
            if (app.socket.bytesToWrite() > 256 * 1024) {
                QTest::qWait(1);
                continue;
            }
            app.socket.sendBinaryMessage(frame(0));
            sent += 3200;
        }
        const qint64 grownKb = resident_memory::peakKb() - before;
        QTRY_COMPARE(app.classified(ServerMessage::Kind::ServerError), 1);
        QVERIFY(app.lastText().contains(QLatin1String("keeping up")));
        QVERIFY(app.closed());
        QVERIFY2(
            grownKb < 8192,
            qPrintable(
                QStringLiteral("grew by %1 kB with %2 kB sent").arg(grownKb).arg(sent / 1024)));
        QCOMPARE(relay.server->metrics().upstreamErrors(QStringLiteral("backpressure")),
                 quint64(1));
    }

    void aServiceFallingBehindIsSaidThenStopped_data() {
        QTest::addColumn<double>("pace");
        QTest::addColumn<int>("stallAfter"); ///< frames, 0: never
        QTest::addColumn<bool>("stops");
        QTest::newRow("keeps up") << 1000.0 << 0 << false;
        QTest::newRow("works at a quarter of real time") << 0.25 << 0 << true;
        QTest::newRow("stops reading") << 1000.0 << 5 << true;
    }

    // What the service has processed bounds the lag, whatever the socket buffers absorb: the
    // kernel's take far more than the few seconds of audio sent here.
    void aServiceFallingBehindIsSaidThenStopped() {
        QFETCH(double, pace);
        QFETCH(int, stallAfter);
        QFETCH(bool, stops);
        FakeSpeechService::Behaviour behaviour;
        behaviour.processingPace = pace;
        Relay relay(behaviour, [](RelaySettings &s) {
            s.lagWarning = 500ms;
            s.maxLag = 1500ms;
        });
        const qint64 maxLagMs = 1500;
        AppSocket app(relay.socketUrl(), appToken);
        QVERIFY(begin(app));
        QTRY_VERIFY(!relay.upstream.stream(0).startText.isEmpty());
        // Twice real time: 100 ms of audio every 50 ms, at most 6 s of it.
        constexpr int frames = 60;
        for (int i = 1; i <= frames && app.socket.state() == QAbstractSocket::ConnectedState &&
                        app.classified(ServerMessage::Kind::ServerError) == 0;
             ++i) {
            if (stallAfter > 0 && i == stallAfter + 1) {
                QTRY_COMPARE(relay.upstream.stream(0).audioFrames, stallAfter);
                relay.upstream.stall(2s);
            }
            app.socket.sendBinaryMessage(frame(i));
            QTest::qWait(50);
        }
        if (!stops) {
            QTRY_COMPARE(relay.upstream.stream(0).audioFrames, frames);
            QCOMPARE(app.classified(ServerMessage::Kind::Warning), 0);
            QCOMPARE(app.classified(ServerMessage::Kind::ServerError), 0);
            return;
        }
        QTRY_COMPARE(app.classified(ServerMessage::Kind::ServerError), 1);
        QVERIFY(app.lastText().contains(QLatin1String("keeping up")));
        // The user heard of it first, while the session went on.
        QCOMPARE(app.classified(ServerMessage::Kind::Warning), 1);
        const auto warning = std::find_if(app.texts.cbegin(), app.texts.cend(), [](auto &text) {
            return classifyServerMessage(text).kind == ServerMessage::Kind::Warning;
        });
        QVERIFY(warning - app.texts.cbegin() < app.texts.size() - 1);
        const double relayedMs = relay.server->metrics().audioSeconds() * 1000;
        const qint64 reportedMs = relay.upstream.stream(0).reportedMs;
        QVERIFY2(
            qRound64(relayedMs) <= reportedMs + maxLagMs + 100,
            qPrintable(
                QStringLiteral("%1 ms relayed, %2 ms processed").arg(relayedMs).arg(reportedMs)));
        QCOMPARE(relay.server->metrics().upstreamErrors(QStringLiteral("backpressure")),
                 quint64(1));
    }
};

QTEST_GUILESS_MAIN(TestRelayEngine)
#include "tst_relay_engine.moc"
