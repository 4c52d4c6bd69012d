#include "capture_recorder.h"
#include "listening_backend.h"
#include "pulse_tools.h"
#include "status_texts.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/websocket_service.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(lexavo::AudioCaptureOptions)

namespace {

const QString noAudio = QStringLiteral("No audio packets reached the backend. Check the selected "
                                       "audio source and the sound settings of this computer.");

Timing sessionTiming() {
    Timing t;
    t.reconnectDelay = 150ms;
    // The app's own value. A null sink's monitor may hold its first buffer 1-2 s, longer while
    // the suite's other tests load the machine: a shorter wait made a healthy session look silent.
    t.noAudioWatchdog = 5000ms;
    return t;
}

WebSocketConfig sessionConfig() {
    WebSocketConfig config;
    config.model = QStringLiteral("stt-rt-v4");
    config.language = QStringLiteral("en");
    config.languageHints = {QStringLiteral("en")};
    config.translation = {QStringLiteral("one_way"), {}, {}, QStringLiteral("de")};
    return config;
}

} // namespace

// Whole sessions: real captures on the test PulseAudio server feed the socket client, which
// streams to a loopback backend that keeps what it hears.
class TestAudioSession : public QObject {
    Q_OBJECT

    struct Session {
        explicit Session(AudioCaptureOptions options = {}, ListeningBackend::AudioHook hook = {})
            : backend(std::move(hook))
            , service(backend.url(), sessionTiming(), makeAudioCaptureStarter(std::move(options)))
            , status(&service, &TranscriptionStream::statusReceived) {}
        void start(AudioSource source) {
            service.start(sessionConfig(), source, [](const TextCallback &done) {
                done(TextResult::success(ListeningBackend::acceptedToken));
            });
        }
        QStringList statuses() const { return statusTexts(status); }
        bool waitFor(const QString &text) {
            return QTest::qWaitFor([&] { return statuses().contains(text); }, 5000);
        }
        // Plays a file and waits until its last sound has had time to reach the backend.
        bool playAndSettle(const QString &sink, const QString &file) {
            auto player = play(sink, file);
            if (!QTest::qWaitFor([&] { return player->state() == QProcess::NotRunning; }, 10000))
                return false;
            const qsizetype heard = backend.audio(1).size();
            return QTest::qWaitFor([&] { return backend.audio(1).size() >= heard + 9600; }, 5000);
        }
        ListeningBackend backend;
        WebSocketService service;
        QSignalSpy status;
    };

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
                      .startsWith(QLatin1Char('!')),
                 "the PulseAudio fixture is not running");
    }

    void speechReachesTheBackend_data() {
        QTest::addColumn<AudioSource>("source");
        QTest::addColumn<QString>("sink");
        QTest::addColumn<QString>("started");
        QTest::newRow("system audio") << AudioSource::System << QStringLiteral("virt")
                                      << QStringLiteral("System capture started.");
        QTest::newRow("microphone")
            << AudioSource::Mic << QStringLiteral("micfeed") << MicrophoneCapture::startedText;
    }
    void speechReachesTheBackend() {
        QFETCH(AudioSource, source);
        QFETCH(QString, sink);
        QFETCH(QString, started);
        const auto [speech, seconds] =
            makeSpeech(QDir(m_dir.path()), QStringLiteral("captions for everyone in the room"));
        Session s;
        s.start(source);
        QVERIFY(s.waitFor(started));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        QVERIFY(s.playAndSettle(sink, speech));
        s.service.stop();

        const QByteArray heard = s.backend.audio(1);
        const double loud = loudSeconds(heard);
        QVERIFY2(loud > seconds * 0.5 && loud < seconds + 0.3,
                 qPrintable(QStringLiteral("%1 s loud of %2 s speech").arg(loud).arg(seconds)));
        QCOMPARE(clippedCount(samplesOf(heard)), 0);
        const QStringList kinds = s.backend.kinds(1);
        QCOMPARE(kinds.count(QStringLiteral("wav_header")), 1);
        QCOMPARE(kinds.indexOf(QStringLiteral("wav_header")) + 1,
                 kinds.indexOf(QStringLiteral("audio")));
        QVERIFY(!s.statuses().contains(noAudio));
    }

    // Capture starts with the session: what is said while a slow backend gets ready is held
    // back and reaches it behind the header, not lost.
    void speechFromTheMomentOfStartIsHeard() {
        const auto [speech, seconds] =
            makeSpeech(QDir(m_dir.path()),
                       QStringLiteral("the first words of a meeting count as much as the rest"));
        Session s;
        s.backend.setAcknowledgementDelay(1500ms);
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QVERIFY(s.playAndSettle(QStringLiteral("micfeed"), speech));
        s.service.stop();

        const QByteArray heard = s.backend.audio(1);
        const double loud = loudSeconds(heard);
        QVERIFY2(loud > seconds * 0.7,
                 qPrintable(QStringLiteral("%1 s loud of %2 s speech").arg(loud).arg(seconds)));
        const QStringList kinds = s.backend.kinds(1);
        QCOMPARE(kinds.count(QStringLiteral("wav_header")), 1);
        QCOMPARE(kinds.indexOf(QStringLiteral("wav_header")),
                 kinds.indexOf(QStringLiteral("config")) + 1);
        QCOMPARE(kinds.indexOf(QStringLiteral("wav_header")) + 1,
                 kinds.indexOf(QStringLiteral("audio")));
    }

    void bothDeliversOneMixedStream() {
        const QString low = makeTone(QDir(m_dir.path()), 440, 1.2);
        const QString high = makeTone(QDir(m_dir.path()), 1500, 1.2);
        Session s;
        s.start(AudioSource::Both);
        QVERIFY(s.waitFor(QStringLiteral("Both capture started.")));
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        auto toMicrophone = play(QStringLiteral("micfeed"), low);
        QVERIFY(s.playAndSettle(QStringLiteral("virt"), high));
        s.service.stop();

        const auto heard = samplesOf(s.backend.audio(1));
        const int withBoth = windowsWithBoth(heard, 440, 1500, 0.25);
        QVERIFY2(withBoth >= 7, qPrintable(QString::number(withBoth)));
        QVERIFY(!s.statuses().contains(noAudio));
    }

    // With both sources, one that cannot start says why once and the other carries the session:
    // the computer's sound still reaches the backend.
    void bothGoesOnWithTheSourceThatWorks() {
        AudioCaptureOptions denied;
        denied.microphone.permission = [] { return false; };
        const QString tone = makeTone(QDir(m_dir.path()), 1500, 1.2);
        Session s(denied);
        s.start(AudioSource::Both);
        QVERIFY(s.waitFor(MicrophoneCapture::deniedText));
        QVERIFY(s.waitFor(QStringLiteral("Both capture started.")));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        QVERIFY(s.playAndSettle(QStringLiteral("virt"), tone));
        s.service.stop();
        QCOMPARE_GT(toneAmplitude(samplesOf(s.backend.audio(1)), 1500, 16000), 0.1);
        QCOMPARE(s.statuses().count(MicrophoneCapture::deniedText), 1);
        QVERIFY(!s.statuses().contains(noAudio));
    }

    // A capture that cannot start says why once; streaming stops, so the no-audio watchdog
    // has nothing to add and the socket stays open.
    void failedCaptureLeavesTheWatchdogSilent_data() {
        QTest::addColumn<AudioCaptureOptions>("options");
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("text");
        AudioCaptureOptions denied;
        denied.microphone.permission = [] { return false; };
        QTest::newRow("microphone denied") << denied << false << MicrophoneCapture::deniedText;
        QTest::newRow("no microphone")
            << AudioCaptureOptions{} << true << MicrophoneCapture::noDeviceText;
    }
    void failedCaptureLeavesTheWatchdogSilent() {
        QFETCH(AudioCaptureOptions, options);
        QFETCH(bool, unplugged);
        QFETCH(QString, text);
        std::optional<UnpluggedMicrophone> away;
        if (unplugged) {
            away.emplace();
            QVERIFY(away->isUnplugged());
        }
        Session s(options);
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(text));
        QTest::qWait(int(sessionTiming().noAudioWatchdog.count()) + 200);
        QVERIFY(!s.statuses().contains(noAudio));
        QCOMPARE(s.statuses().count(text), 1);
        QCOMPARE(s.backend.kinds(1).count(QStringLiteral("audio")), 0);
        QVERIFY(!s.backend.kinds(1).contains(QStringLiteral("close")));
        s.service.stop();
    }

    // The only microphone unplugged mid-session: the session shows as stalled with the reason
    // (rather than recording some other device's silence), and goes on by itself once the
    // microphone is back.
    void aMicrophoneLostMidSessionStallsUntilItReturns() {
        const QString tone = makeTone(QDir(m_dir.path()), 440, 0.8);
        Session s;
        QSignalSpy stalled(&s.service, &TranscriptionStream::stalled);
        QSignalSpy resumed(&s.service, &TranscriptionStream::resumed);
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);

        UnpluggedMicrophone microphone;
        QVERIFY(microphone.isUnplugged());
        QTRY_COMPARE_WITH_TIMEOUT(stalled.size(), 1, 5000);
        const auto cause = stalled.at(0).at(0).value<SessionStatus>();
        QCOMPARE(cause.text, QString::fromUtf8(MicrophoneCapture::lostText));
        QCOMPARE(cause.kind(), NotificationKind::Error);
        QVERIFY(s.statuses().contains(MicrophoneCapture::lostText));
        QTest::qWait(300); // what was on its way before the loss
        const qsizetype heard = s.backend.audio(1).size();
        QTest::qWait(500);
        QCOMPARE(s.backend.audio(1).size(), heard);

        microphone.plugBackIn();
        QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), 1, 5000);
        QVERIFY(s.statuses().contains(MicrophoneCapture::resumedText));
        QVERIFY(s.playAndSettle(QStringLiteral("micfeed"), tone));
        s.service.stop();
        const double loud = loudSeconds(s.backend.audio(1).mid(heard));
        QVERIFY2(loud > 0.4, qPrintable(QString::number(loud)));
        QCOMPARE(stalled.size(), 1);
        QVERIFY(s.backend.kinds(2).isEmpty()); // the socket was never touched
    }

    // The backend drops the first connection mid-stream: the client reconnects, and the new
    // stream starts again with its own header in front of freshly converted audio.
    void reconnectStartsANewStreamWithItsOwnHeader() {
        Session s({}, [](int connection, QByteArrayView, server::RecogniserSink &sink) {
            static int frames = 0;
            if (connection == 1 && ++frames == 5)
                sink.abort();
        });
        s.start(AudioSource::System);
        QTRY_VERIFY_WITH_TIMEOUT(s.backend.kinds(2).count(QStringLiteral("audio")) >= 3, 8000);
        s.service.stop();
        for (int connection : {1, 2}) {
            const QStringList kinds = s.backend.kinds(connection);
            QCOMPARE(kinds.count(QStringLiteral("wav_header")), 1);
            QCOMPARE(kinds.indexOf(QStringLiteral("wav_header")) + 1,
                     kinds.indexOf(QStringLiteral("audio")));
        }
        // Silence in, silence out: a reset resampler brings no tail of the old stream along.
        QCOMPARE(clippedCount(samplesOf(s.backend.audio(2))), 0);
    }
};

QTEST_GUILESS_MAIN(TestAudioSession)
#include "tst_audio_session.moc"
