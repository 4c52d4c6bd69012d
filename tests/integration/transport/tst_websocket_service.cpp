/*
 * Runs the WebSocket transcription client against a scripted local backend and checks both ends:
 * the statuses, tokens and stall signals the client emits, and the events the backend recorded.
 * Each test builds a Session from a script of one JSON object per line, starts the service, then
 * waits on spies or on the backend's record while the Qt event loop does the work. Connections are
 * numbered from 1, so a reconnect appears as connection 2 with its own list of events. An empty
 * status text marks the moment streaming is on, and many tests must wait for it before their next
 * step means anything.
 */
#include "local_backend.h"
#include "status_texts.h"
#include "transport/socket_protocol.h"
#include "transport/websocket_service.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// These texts are compared word for word with what the service emits, so new wording in the
// service has to be repeated here.
const QString connecting = QStringLiteral("Connecting to transcription service...");
const QString authenticating = QStringLiteral("Authenticating transcription socket...");
const QString authenticated = QStringLiteral("Transcription socket authenticated.");
const QString closedReconnecting = QStringLiteral("Transcription socket closed; reconnecting...");
const QString noAudio = QStringLiteral("No audio packets reached the backend. Check the selected "
                                       "audio source and the sound settings of this computer.");
// Expected as the cause of a stall when the last status promised a reconnect that will no longer
// come.
const QString gaveUp =
    QStringLiteral("Could not reach the transcription service. Captions have stopped.");
const QString unanswered =
    QStringLiteral("The transcription service is not answering. Captions have stopped.");

// Fixed waits in the tests are derived from these values: 600 ms is four reconnect delays and 900
// ms is more than three watchdog delays. The 400 ms wait for the end of audio must also outlast
// the 100 ms pause in the stop script. Recheck those tests when a value changes.
Timing shrunkTiming() {
    Timing t;
    t.keepalivePing = 300ms;
    t.reconnectDelay = 150ms;
    t.noAudioWatchdog = 250ms;
    t.acknowledgementTimeout = 2s; // long enough that no test here trips it by accident
    t.endOfAudioWait = 400ms;
    return t;
}

// Calls back at once, inside the request itself, so fetching a token adds no delay to the measured
// times. The default is the token the backend accepts; any other string leads to a refusal.
TokenProvider tokenProvider(const QString &token = LocalBackend::acceptedToken) {
    return [token](const TextCallback &done) { done(TextResult::success(token)); };
}

// Used both to start the service and to build the expected config message, so it must return equal
// values on each call.
WebSocketConfig sessionConfig() {
    WebSocketConfig config;
    config.model = QStringLiteral("stt-rt-v4");
    config.language = QStringLiteral("en");
    config.languageHints = {QStringLiteral("en")};
    config.translation = {QStringLiteral("one_way"), {}, {}, QStringLiteral("de")};
    return config;
}

// At 16000 Hz, mono, 16 bits, one second is 32000 bytes, so the default 3200 bytes stand for 100
// ms of sound.
QByteArray chunk(int bytes = 3200) {
    return QByteArray(bytes, '\x01');
}

QStringList statuses(const QSignalSpy &spy) {
    return statusTexts(spy);
}

} // namespace

class TestWebSocketService : public QObject {
    Q_OBJECT

    // Everything one test needs: a server, a client and the client's two streams.
    struct Session {
        // The spies are attached before start is called, so even the first status is recorded.
        explicit Session(const QByteArray &script, Timing timing = shrunkTiming())
            : backend(script)
            , service(backend.url(), timing)
            , status(&service, &TranscriptionStream::statusReceived)
            , tokens(&service, &TranscriptionStream::tokensReceived)
            , stalled(&service, &TranscriptionStream::stalled)
            , resumed(&service, &TranscriptionStream::resumed) {}
        void start(TokenProvider provider = tokenProvider()) {
            service.start(sessionConfig(), AudioSource::Mic, std::move(provider));
        }
        // True once an empty text has been seen at any time. After a reconnect it would succeed at
        // once on the entry of the first connection, so tests of a second connection look at the
        // last status instead.
        bool waitForStreaming() {
            return QTest::qWaitFor([this] { return statuses(status).contains(QString()); }, 5000);
        }
        // The order of these members matters. The service needs the backend's URL and the spies
        // need the service; destruction runs in reverse, so the client is gone before the server
        // it talks to.
        LocalBackend backend;
        WebSocketService service;
        QSignalSpy status;
        QSignalSpy tokens;
        QSignalSpy stalled;
        QSignalSpy resumed;
    };

private slots:
    // The first chunk is handed over before the socket can be open. It has to be held and sent
    // behind the header, which is why three calls give three audio events although only two were
    // made while streaming.
    void normalStartSendsConfigThenHeaderThenAudio() {
        Session s("");
        s.start();
        s.service.sendAudioChunk(chunk(3200));
        QVERIFY(s.waitForStreaming());
        QCOMPARE(statuses(s.status),
                 QStringList({connecting, authenticating, authenticated, QString()}));

        s.service.sendAudioChunk(chunk(3200));
        s.service.sendAudioChunk(chunk(1600));
        QTRY_COMPARE(s.backend.count(1, "audio"), 3);
        QCOMPARE(s.backend.kinds(1),
                 QStringList({"open", "auth", "config", "wav_header", "audio", "audio", "audio"}));
        QCOMPARE(s.backend.first(1, "open").detail.value("path").toString(), "/ws/transcribe/");
        // Compared as parsed objects, so the order of keys and the spacing of the JSON text do not
        // matter.
        QCOMPARE(s.backend.first(1, "config").detail.value("message").toObject(),
                 QJsonDocument::fromJson(makeConfigMessage(sessionConfig())).object());
        QCOMPARE(s.backend.first(1, "wav_header").detail.value("hex").toString().toLatin1(),
                 makeWAVHeader(16000, 1, 16).toHex());
        QCOMPARE(s.backend.first(1, "audio").detail.value("bytes").toInt(), 3200);
        QCOMPARE(s.backend.record().connectionCount(), 1);
    }

    // Four messages give two batches. Text that is not JSON and an object of unknown type yield
    // nothing, while the third line, flagged as binary, holds valid JSON and its tokens must come
    // through like those of a text message.
    void tokenBatchesArriveInOrderAndGarbageIsIgnored() {
        Session s("{\"tokens\":[{\"text\":\" Hello\",\"is_final\":true,\"speaker\":2}]}\n"
                  "{\"action\":\"garbage\",\"text\":\"\\u0000not json\"}\n"
                  "{\"action\":\"garbage\",\"text\":\"{\\\"tokens\\\":[{\\\"text\\\":\\\" "
                  "there\\\"}]}\",\"binary\":true}\n"
                  "{\"type\":\"something_else\"}");
        s.start();
        QTRY_COMPARE(s.tokens.size(), 2);
        const auto first = s.tokens.at(0).at(0).value<TokenBatch>();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.at(0).text, QStringLiteral(" Hello"));
        QCOMPARE(first.at(0).speaker, 2);
        QCOMPARE(s.tokens.at(1).at(0).value<TokenBatch>().at(0).text, QStringLiteral(" there"));
    }

    // The first gap is measured from the auth message and each later one from the ping before it.
    // With a 300 ms interval, 50 ms of slack is allowed: a ping 298 ms after the last passes, one
    // after 200 ms fails.
    void pingsStartOneIntervalAfterTheAuthMessage() {
        Session s("");
        s.start();
        QVERIFY(s.waitForStreaming());
        QTRY_VERIFY_WITH_TIMEOUT(s.backend.count(1, "ping") >= 2, 3000);
        const qint64 authAt = s.backend.first(1, "auth").atMs;
        qint64 previous = authAt;
        for (const auto &event : s.backend.record().events(1)) {
            if (event.kind != QLatin1String("ping"))
                continue;
            // Timers may fire a little early; a ping well inside the interval is a fault.
            QVERIFY2(event.atMs - previous >= 250,
                     qPrintable(QString::number(event.atMs - previous)));
            previous = event.atMs;
        }
    }

    // The script waits for audio before it sends the error, so the error reaches a connection that
    // is certainly streaming. Connection 2 has its own lines and only acknowledges.
    void sonioxErrorStopsStreamingAndReconnectsAfterTheDelay() {
        Session s("{\"connection\":1}\n"
                  "{\"action\":\"wait\",\"for\":\"audio\"}\n"
                  "{\"error_code\":503}\n"
                  "{\"connection\":2}\n"
                  "{\"action\":\"ack\"}");
        s.start();
        QVERIFY(s.waitForStreaming());
        s.service.sendAudioChunk(chunk());
        const QString error = QStringLiteral("Soniox 503: Unknown realtime transcription error.");
        QTRY_VERIFY(statuses(s.status).contains(error));
        // Connection 1 must still count one audio event after this call, as checked below once the
        // second connection exists.
        s.service.sendAudioChunk(chunk()); // streaming is off now
        QTRY_COMPARE(s.backend.record().connectionCount(), 2);
        QCOMPARE(s.backend.count(1, "audio"), 1);
        // Code 1001, going away, sets a socket dropped for a reconnect apart from one ended by
        // stop, which closes with 1000.
        QCOMPARE(s.backend.first(1, "close").detail.value("code").toInt(), 1001);
        // The backend sends its error on receiving the audio, so the time of that event stands for
        // the moment of failure. The limit of 140 ms is the 150 ms reconnect delay less 10 ms for
        // early timers.
        const qint64 gap = s.backend.first(2, "open").atMs - s.backend.first(1, "audio").atMs;
        QVERIFY2(gap >= 140, qPrintable(QString::number(gap)));

        // The new connection starts over: configuration, then a fresh WAV header.
        QTRY_COMPARE(s.backend.count(2, "config"), 1);
        // The last entry is tested, not just any, because connection 1 has already left an empty
        // text in the list.
        QTRY_VERIFY(statuses(s.status).endsWith(QString()));
        s.service.sendAudioChunk(chunk());
        QTRY_COMPARE(s.backend.kinds(2),
                     QStringList({"open", "auth", "config", "wav_header", "audio"}));
        // The replaced socket's closing was ours: not announced.
        QVERIFY(!statuses(s.status).contains(closedReconnecting));
    }

    // The no_ack line keeps the session from ever being acknowledged, so each connection uses up
    // one attempt. lastStatus is the final text in the status stream and stallCause the text
    // carried by the stalled signal; they differ where the status speaks of reconnecting.
    void failuresBeforeTheAcknowledgementRetryAtMostThreeTimes_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("lastStatus");
        QTest::addColumn<QString>("stallCause");
        QTest::newRow("soniox error")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"error_message\":\"down\"}")
            << QStringLiteral("Soniox error: down") << QStringLiteral("Soniox error: down");
        // A text that promises a reconnect is not what a session that gave up shows.
        QTest::newRow("soniox disconnected")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"type\":\"soniox_disconnected\"}")
            << QStringLiteral("Soniox disconnected; reconnecting...") << gaveUp;
        QTest::newRow("closed by server")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"action\":\"close\",\"code\":1011}")
            << closedReconnecting << gaveUp;
        // Here the connection is aborted instead of closed with a code, and the client must treat
        // both alike.
        QTest::newRow("abrupt close")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"action\":\"abort\"}") << closedReconnecting
            << gaveUp;
        // The backend's own reason comes just before the close and must survive it, both as the
        // last status and as the cause of the stall.
        QTest::newRow("the backend says why")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"error\":\"Backend busy, try later\"}\n"
                          "{\"action\":\"close\",\"code\":1013}")
            << QStringLiteral("Backend busy, try later")
            << QStringLiteral("Backend busy, try later");
    }

    // One first attempt and three retries make four connections. The script names no connection,
    // so it applies to each of them.
    void failuresBeforeTheAcknowledgementRetryAtMostThreeTimes() {
        QFETCH(QByteArray, script);
        QFETCH(QString, lastStatus);
        QFETCH(QString, stallCause);
        Session s(script);
        s.start();
        QTRY_COMPARE_WITH_TIMEOUT(s.backend.record().connectionCount(), 4, 5000);
        QTRY_COMPARE(s.stalled.size(), 1);
        QTest::qWait(600); // four reconnect delays: no fifth connection may come
        QCOMPARE(s.backend.record().connectionCount(), 4);
        QCOMPARE(statuses(s.status).last(), lastStatus);
        QCOMPARE(s.stalled.at(0).at(0).value<SessionStatus>().text, stallCause);
        QCOMPARE(s.stalled.at(0).at(0).value<SessionStatus>().kind(), NotificationKind::Error);
        // Repeated after the wait, so that a second stall signal arriving late would be caught
        // too.
        QCOMPARE(s.stalled.size(), 1);

        // A new start begins a fresh budget.
        s.start();
        // The count runs on over both sessions: four connections from before and four new ones
        // make eight.
        QTRY_COMPARE_WITH_TIMEOUT(s.backend.record().connectionCount(), 8, 5000);
    }

    // The failure is shown in its own words, whatever they are: words that sound like a closed
    // connection do not make it one.
    void tokenProviderFailureIsShownAndRetried_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("plain") << QStringLiteral("Token refresh failed.");
        QTest::newRow("sounds like a closed socket")
            << QStringLiteral("Request cancelled: the connection was closed.");
    }
    // The provider is asked again for each attempt: one call and three retries make four. Each
    // failure is shown as a status, but the stall is announced once, after the last.
    void tokenProviderFailureIsShownAndRetried() {
        QFETCH(QString, failure);
        Session s("");
        int calls = 0;
        s.start([&calls, failure](const TextCallback &done) {
            ++calls;
            done(TextResult::failure(failure));
        });
        QTRY_COMPARE(calls, 4);
        QTRY_COMPARE(statuses(s.status).count(failure), 4);
        QVERIFY(!statuses(s.status).contains(closedReconnecting));
        QCOMPARE(s.backend.count(1, "auth"), 0);
        QTRY_COMPARE(statusTexts(s.stalled), QStringList{failure});
    }

    // The provider succeeds here and it is the backend that rejects the token, so the text on show
    // comes from the server and not from the client.
    void aRefusedTokenKeepsTheServersReasonOnShow() {
        Session s("");
        s.start(tokenProvider(QStringLiteral("stolen")));
        QTRY_COMPARE_WITH_TIMEOUT(statusTexts(s.stalled), QStringList{"Invalid ID token."}, 5000);
        QCOMPARE(s.backend.count(1, "auth_refused"), 1);
        // The closing that follows the refusal never replaces the server's words.
        QVERIFY(!statuses(s.status).contains(closedReconnecting));
        QCOMPARE(s.stalled.at(0).at(0).value<SessionStatus>().reason, StatusReason::ServerError);
    }

    // The timeout of 200 ms runs out well before the acknowledgement at 700 ms. That leaves about
    // half a second in which the stall is visible and resumed must still be empty; the late
    // acknowledgement then ends the stall.
    void aSessionNeverAcknowledgedStallsAndRecoversWithTheAcknowledgement() {
        Timing timing = shrunkTiming();
        timing.acknowledgementTimeout = 200ms;
        Session s("{\"action\":\"delay\",\"ms\":700}\n{\"action\":\"ack\"}", timing);
        s.start();
        QTRY_COMPARE(statusTexts(s.stalled), QStringList{unanswered});
        QCOMPARE(s.stalled.at(0).at(0).value<SessionStatus>().kind(), NotificationKind::Error);
        QVERIFY(s.resumed.isEmpty());
        QTRY_COMPARE(s.resumed.size(), 1);
        QVERIFY(s.waitForStreaming());
    }

    // Sixty chunks of 3200 bytes are 192000 bytes. Five seconds are 160000 bytes, or 50 chunks, so
    // the ten oldest are dropped. With the live chunk of 1600 bytes the backend counts 51 audio
    // events.
    void audioFromTheMomentOfStartArrivesAfterTheHeader() {
        Session s("{\"action\":\"delay\",\"ms\":300}\n{\"action\":\"ack\"}");
        s.start();
        // Spoken while the backend gets ready: six seconds, more than is held back.
        for (int i = 0; i < 60; ++i)
            s.service.sendAudioChunk(QByteArray(3200, char(i)));
        QVERIFY(s.waitForStreaming());
        s.service.sendAudioChunk(chunk(1600));
        QTRY_COMPARE(s.backend.count(1, "audio"), 51);
        QStringList kinds = s.backend.kinds(1);
        // The backend takes 300 ms to acknowledge, as long as the ping interval, so a ping may
        // fall among the first events and would upset the comparison.
        kinds.removeAll(QStringLiteral("ping"));
        QCOMPARE(kinds.mid(0, 5), QStringList({"open", "auth", "config", "wav_header", "audio"}));
        // The newest five seconds, whole chunks in their order, then the live audio.
        qint64 bytes = 0;
        for (const auto &event : s.backend.record().events(1)) {
            if (event.kind == QLatin1String("audio"))
                bytes += event.detail.value("bytes").toInt();
        }
        QCOMPARE(bytes, WebSocketService::maxHeldBackBytes + 1600);
        QCOMPARE(s.backend.first(1, "audio").detail.value("bytes").toInt(), 3200);
    }

    void stopBeforeAnySocketOpensNothing_data() {
        QTest::addColumn<bool>("duringReconnectDelay");
        QTest::newRow("right after start") << false;
        QTest::newRow("during the reconnect delay") << true;
    }

    // In the first row stop follows start before the event loop has run, so not even one
    // connection may appear. In the second the first connection has failed and only the pending
    // reconnect has to be cancelled. The 400 ms wait is longer than the 150 ms reconnect delay.
    void stopBeforeAnySocketOpensNothing() {
        QFETCH(bool, duringReconnectDelay);
        Session s("{\"connection\":1}\n"
                  "{\"type\":\"soniox_disconnected\"}");
        s.start();
        if (duringReconnectDelay)
            QTRY_VERIFY(statuses(s.status).contains(
                QStringLiteral("Soniox disconnected; reconnecting...")));
        s.service.stop();
        QTest::qWait(400);
        QCOMPARE(s.backend.record().connectionCount(), duringReconnectDelay ? 1 : 0);
    }

    // The empty frame is what the backend records as end_of_audio. It must follow the last audio
    // and come before the close, or the backend could not tell a finished recording from a lost
    // connection.
    void stopSendsOneEmptyFrameThenClosesNormally() {
        Session s("");
        s.start();
        QVERIFY(s.waitForStreaming());
        s.service.sendAudioChunk(chunk());
        s.service.stop();
        s.service.sendAudioChunk(chunk()); // after stop: never sent
        QTRY_COMPARE(s.backend.count(1, "close"), 1);
        QCOMPARE(s.backend.kinds(1).mid(2),
                 QStringList({"config", "wav_header", "audio", "end_of_audio", "close"}));
        QCOMPARE(s.backend.first(1, "close").detail.value("code").toInt(), 1000);
        // Two reconnect delays, enough for a wrongly scheduled reconnect to show.
        QTest::qWait(300);
        QCOMPARE(s.backend.record().connectionCount(), 1); // and no reconnect
    }

    // Words pending at the stop are made final by the end of audio: the socket stays open for
    // them until the backend says it has finished, closes, or the wait runs out.
    void stopWaitsForTheWordsTheEndOfAudioMakesFinal_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("batches");
        QTest::newRow("finished after the batch")
            << QByteArray("{\"tokens\":[{\"text\":\" park.\",\"is_final\":true}]}\n"
                          "{\"finished\":true}")
            << 1;
        // Tokens and the finished mark share one message, so the tokens must be delivered before
        // the mark ends the session.
        QTest::newRow("finished beside the batch")
            << QByteArray(R"({"tokens":[{"text":" park.","is_final":true}],"finished":true})") << 1;
        QTest::newRow("closed by the backend")
            << QByteArray("{\"tokens\":[{\"text\":\" park.\",\"is_final\":true}]}\n"
                          "{\"action\":\"close\",\"code\":1000}")
            << 1;
        // With nothing more from the backend, only the 400 ms wait ends the session, and no
        // further batch is expected.
        QTest::newRow("no answer") << QByteArray() << 0;
    }
    // The script sends a batch that is not final, then holds its answer until 100 ms after the end
    // of audio. Stopped must therefore not be emitted within stop itself, and the batches of the
    // answer must be counted by the time it is.
    void stopWaitsForTheWordsTheEndOfAudioMakesFinal() {
        QFETCH(QByteArray, answer);
        QFETCH(int, batches);
        Session s("{\"tokens\":[{\"text\":\" the park\",\"is_final\":false}]}\n"
                  "{\"action\":\"wait\",\"for\":\"end_of_audio\"}\n"
                  "{\"action\":\"delay\",\"ms\":100}\n" +
                  answer);
        QSignalSpy stopped(&s.service, &TranscriptionStream::stopped);
        s.start();
        QVERIFY(s.waitForStreaming());
        QTRY_COMPARE(s.tokens.size(), 1);
        s.service.stop();
        QCOMPARE(stopped.size(), 0);
        QTRY_COMPARE(stopped.size(), 1);
        QCOMPARE(s.tokens.size(), 1 + batches);
        QTRY_COMPARE(s.backend.count(1, "end_of_audio"), 1);
        // A new session does not wait for anything of the last one.
        s.service.start(sessionConfig(), AudioSource::Mic, tokenProvider());
        QTest::qWait(200);
        QCOMPARE(stopped.size(), 1);
        // The new connection runs the same script from the top. It delivers the batch that is not
        // final and then waits for an end of audio, so exactly one more is expected.
        QCOMPARE(s.tokens.size(), 1 + batches + 1); // the new connection's first batch
    }

    // Stopping between the auth message and the acknowledgement still sends the end of audio and
    // closes with 1000, but no config or WAV header, as those belong after the acknowledgement.
    void stopWhileTheServerIsSlowToAcceptEndsTheSocketCleanly() {
        Session s("{\"action\":\"delay\",\"ms\":400}\n{\"action\":\"ack\"}");
        s.start();
        QTRY_VERIFY(statuses(s.status).contains(authenticating));
        s.service.stop();
        QTRY_COMPARE(s.backend.count(1, "close"), 1);
        QCOMPARE(s.backend.kinds(1), QStringList({"open", "auth", "end_of_audio", "close"}));
        QCOMPARE(s.backend.first(1, "close").detail.value("code").toInt(), 1000);
        QTest::qWait(500); // the late acknowledgement finds nobody to configure
        QCOMPARE(s.backend.count(1, "config"), 0);
        QVERIFY(!statuses(s.status).contains(authenticated));
    }

    // A plain error message is only shown. Unlike the error_code message in the reconnect test, it
    // leaves the connection open: audio still goes out on it and tokens still come back.
    void serverErrorLeavesTheSocketAlone() {
        Session s("{\"error\":\"busy\"}\n"
                  "{\"action\":\"wait\",\"for\":\"audio\"}\n"
                  "{\"tokens\":[{\"text\":\"still here\"}]}");
        s.start();
        QTRY_VERIFY(statuses(s.status).contains(QStringLiteral("busy")));
        s.service.sendAudioChunk(chunk());
        QTRY_COMPARE(s.tokens.size(), 1);
        QCOMPARE(s.backend.count(1, "audio"), 1);
        QCOMPARE(s.backend.record().connectionCount(), 1);
        QCOMPARE(s.backend.count(1, "close"), 0);
    }

    void watchdogSpeaksOnceAndOnlyWhenNothingWasSent_data() {
        QTest::addColumn<bool>("sendAudio");
        QTest::newRow("silent source") << false;
        QTest::newRow("audio flowing") << true;
    }

    // The watchdog delay is 250 ms, so a watchdog that repeated itself would have spoken at least
    // three times in 900 ms. A single chunk is enough to keep it quiet.
    void watchdogSpeaksOnceAndOnlyWhenNothingWasSent() {
        QFETCH(bool, sendAudio);
        Session s("");
        s.start();
        QVERIFY(s.waitForStreaming());
        if (sendAudio)
            s.service.sendAudioChunk(chunk());
        QTest::qWait(900); // more than three watchdog delays
        QCOMPARE(statuses(s.status).count(noAudio), sendAudio ? 0 : 1);
        QCOMPARE(statusTexts(s.stalled), sendAudio ? QStringList() : QStringList{noAudio});
        if (sendAudio)
            return;
        // The first sound after the stall ends it.
        s.service.sendAudioChunk(chunk());
        QTRY_COMPARE(s.resumed.size(), 1);
    }

    // The refusal must be the first and only status at that point, so no connecting text may come
    // ahead of it.
    void insecureBackendIsRefused() {
        WebSocketService service(QUrl(QStringLiteral("http://api.example")), shrunkTiming());
        QSignalSpy status(&service, &TranscriptionStream::statusReceived);
        service.start(sessionConfig(), AudioSource::Mic, tokenProvider());
        QTRY_COMPARE(status.size(), 1);
        QVERIFY(statusTexts(status).at(0).contains(QStringLiteral("https")));
    }

    // Two threads call sendAudioChunk without pause while the main thread loses one socket, opens
    // the next and finally stops. The recorded order of events shows whether a frame slipped in
    // ahead of its header or after the end.
    void audioFromOtherThreadsNeverOutlivesItsSocket() {
        Session s("{\"connection\":1}\n"
                  "{\"action\":\"wait\",\"for\":\"audio\"}\n"
                  "{\"action\":\"delay\",\"ms\":50}\n"
                  "{\"type\":\"soniox_disconnected\"}\n"
                  "{\"connection\":2}\n"
                  "{\"action\":\"ack\"}");
        s.start();
        QVERIFY(s.waitForStreaming());
        std::atomic<bool> running = true;
        QList<QThread *> threads;
        for (int i = 0; i < 2; ++i) {
            threads << QThread::create([&] {
                // Far faster than a capture thread, yet not so fast that the backend's record
                // (the latest 100,000 events) lets go of the first frames of a connection.
                while (running) {
                    s.service.sendAudioChunk(chunk(320));
                    QThread::usleep(100);
                }
            });
            threads.last()->start();
        }
        QTRY_VERIFY_WITH_TIMEOUT(s.backend.count(2, "audio") > 5, 5000);
        // Stop comes while both threads are still sending; ending them first would leave the race
        // between stop and sendAudioChunk untested.
        s.service.stop();
        running = false;
        for (QThread *t : threads) {
            // The threads use the session and the flag by reference, so they must have ended
            // before either goes out of scope. QThread::create leaves the deletion to the caller.
            t->wait();
            delete t;
        }
        QTRY_COMPARE(s.backend.count(2, "close"), 1);
        QCOMPARE(s.backend.record().droppedEvents(), 0); // all that was received is here
        // Each connection: one header, directly in front of the audio; nothing after the end.
        for (int connection : {1, 2}) {
            const QStringList kinds = s.backend.kinds(connection);
            QCOMPARE(kinds.count("wav_header"), 1);
            QCOMPARE(kinds.at(kinds.indexOf("wav_header") + 1), QStringLiteral("audio"));
            // Together with the check above this fixes the order config, header, audio, with not
            // even a ping between them.
            QCOMPARE(kinds.indexOf("wav_header"), kinds.indexOf("config") + 1);
        }
        const QStringList last = s.backend.kinds(2);
        QCOMPARE(last.mid(last.size() - 2), QStringList({"end_of_audio", "close"}));
    }
};

// Runs on a core application, so no display is needed. The moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestWebSocketService)
#include "tst_websocket_service.moc"
