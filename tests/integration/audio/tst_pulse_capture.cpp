#include "capture_recorder.h"
#include "pulse_tools.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/audio/microphone_capture.h"
#include "transport/audio/mixed_capture.h"
#include "transport/audio/system_audio_capture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;

// Real captures against the test PulseAudio server: `virt` is the default output, `virtmic`
// the default input, fed by whatever plays into `micfeed`.
class TestPulseCapture : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static constexpr int waitMs = 5000;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
                      .startsWith(QLatin1Char('!')),
                 "the PulseAudio fixture is not running");
    }

    void systemCaptureRecordsWhatIsPlayed() {
        const auto [speech, seconds] = makeSpeech(
            QDir(m_dir.path()), QStringLiteral("the quick brown fox jumps over the lazy dog"));
        QVERIFY(seconds > 1.0);
        CaptureRecorder recorder;
        SystemAudioCapture capture(AudioSource::System, recorder.callbacks());
        capture.start();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses,
                                  QStringList{QStringLiteral("System capture started.")}, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        QCOMPARE(recorder.lastFormat(), SystemAudioCapture::captureFormat);
        recorder.clear();

        auto player = play(QStringLiteral("virt"), speech);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == QProcess::NotRunning,
                                 waitMs + int(seconds * 1000));
        const int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs); // the tail
        capture.stop();

        const double loud = loudSeconds(recorder.pcm());
        QVERIFY2(loud > seconds * 0.5 && loud < seconds + 0.3,
                 qPrintable(QStringLiteral("%1 s loud of %2 s speech").arg(loud).arg(seconds)));
        QCOMPARE(clippedCount(samplesOf(recorder.pcm())), 0);
        QCOMPARE(recorder.failures, 0);
        QCOMPARE(capture.sampleCount(), std::uint64_t(recorder.buffers()));
    }

    void microphoneRecordsTheDefaultInput() {
        const auto [speech, seconds] =
            makeSpeech(QDir(m_dir.path()), QStringLiteral("testing the microphone path"));
        CaptureRecorder recorder;
        MicrophoneCapture capture(recorder.callbacks());
        capture.start();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QStringList{MicrophoneCapture::startedText},
                                  waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        const PcmFormat format = recorder.lastFormat();
        recorder.clear();

        auto player = play(QStringLiteral("micfeed"), speech);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == QProcess::NotRunning,
                                 waitMs + int(seconds * 1000));
        const int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        capture.stop();

        // 100 ms buffers of whatever the device offers.
        QVERIFY(format.isValid());
        const double loud = loudSeconds(recorder.pcm());
        QVERIFY2(loud > seconds * 0.5 && loud < seconds + 0.3,
                 qPrintable(QStringLiteral("%1 s loud of %2 s speech").arg(loud).arg(seconds)));
        QCOMPARE(recorder.failures, 0);
    }

    void bothMixesMicrophoneAndSystemIntoOneStream() {
        const QString low = makeTone(QDir(m_dir.path()), 440, 1.5);
        const QString high = makeTone(QDir(m_dir.path()), 1500, 1.5);
        CaptureRecorder recorder;
        MixedCapture capture(recorder.callbacks(), {}, {});
        capture.start();
        QTRY_VERIFY_WITH_TIMEOUT(
            recorder.statuses.contains(QStringLiteral("Both capture started.")), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(MicrophoneCapture::startedText),
                                 waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        QCOMPARE(recorder.lastFormat(), Pcm16Converter::targetFormat);
        recorder.clear();

        auto toMicrophone = play(QStringLiteral("micfeed"), low);
        auto toSpeakers = play(QStringLiteral("virt"), high);
        QTRY_VERIFY_WITH_TIMEOUT(toMicrophone->state() == QProcess::NotRunning &&
                                     toSpeakers->state() == QProcess::NotRunning,
                                 waitMs + 1500);
        const int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 4, waitMs);
        capture.stop();

        for (qsizetype size : recorder.chunkSizes())
            QCOMPARE(size, 3200); // one chunk per 100 ms mixing period
        // Played together, both tones sit at their full level in the same 100 ms windows of
        // the one stream (the sum of two 0.3 tones stays clear of clipping).
        const auto s = samplesOf(recorder.pcm());
        const int withBoth = windowsWithBoth(s, 440, 1500, 0.25);
        QVERIFY2(withBoth >= 10, qPrintable(QString::number(withBoth)));
        QCOMPARE(clippedCount(s), 0);
        QCOMPARE(recorder.failures, 0);
    }

    // The socket client takes 16 kHz mono only: whichever source the user chose, its buffers
    // are converted once, on their capture thread, before they leave the capture.
    void theStarterDeliversSixteenKilohertzMono_data() {
        QTest::addColumn<AudioSource>("source");
        QTest::newRow("microphone") << AudioSource::Mic;
        QTest::newRow("system audio") << AudioSource::System;
        QTest::newRow("both") << AudioSource::Both;
    }

    void theStarterDeliversSixteenKilohertzMono() {
        QFETCH(AudioSource, source);
        CaptureRecorder recorder;
        std::unique_ptr<AudioCapture> capture =
            makeAudioCaptureStarter()(source, {}, recorder.callbacks());
        QVERIFY(capture);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 2, waitMs);
        capture->stop();
        QCOMPARE(recorder.lastFormat(), Pcm16Converter::targetFormat);
        QCOMPARE(recorder.failures, 0);
    }

    // Headphones plugged in: a new output becomes the default while capturing, and is
    // unplugged again. The capture follows the default each time and never stops.
    void systemCaptureFollowsTheDefaultOutput() {
        const QString tone = makeTone(QDir(m_dir.path()), 1500, 0.6);
        CaptureRecorder recorder;
        SystemAudioCapture capture(AudioSource::System, recorder.callbacks());
        capture.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);

        TemporaryOutput headphones(QStringLiteral("headphones"));
        QVERIFY(headphones.isLoaded());
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-sink"), QStringLiteral("headphones")});
        QTest::qWait(300);
        recorder.clear();
        auto player = play(QStringLiteral("headphones"), tone);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == QProcess::NotRunning, waitMs);
        int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        QVERIFY2(loudSeconds(recorder.pcm()) > 0.3,
                 qPrintable(QString::number(loudSeconds(recorder.pcm()))));

        headphones.unload(); // the server falls back to another output
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-sink"), QStringLiteral("virt")});
        before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        QCOMPARE(recorder.failures, 0);
        QCOMPARE(recorder.statuses, QStringList{QStringLiteral("System capture started.")});
        capture.stop();
    }

    void microphoneFollowsTheDefaultInput() {
        const QString tone = makeTone(QDir(m_dir.path()), 440, 0.6);
        CaptureRecorder recorder;
        MicrophoneCapture capture(recorder.callbacks());
        capture.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);

        TemporaryOutput headsetFeed(QStringLiteral("headsetfeed"), QStringLiteral("headsetmic"));
        QVERIFY(headsetFeed.isLoaded());
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-source"), QStringLiteral("headsetmic")});
        QTest::qWait(300);
        recorder.clear();
        auto player = play(QStringLiteral("headsetfeed"), tone);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == QProcess::NotRunning, waitMs);
        int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        QVERIFY2(loudSeconds(recorder.pcm()) > 0.3,
                 qPrintable(QString::number(loudSeconds(recorder.pcm()))));

        headsetFeed.unload();
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
        before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        QCOMPARE(recorder.failures, 0);
        capture.stop();
    }

    // The desktop's default input is often not the first one the server lists (a headset
    // chosen over the built-in microphone).
    void microphoneRecordsTheDefaultInputNotTheFirst() {
        const QString tone = makeTone(QDir(m_dir.path()), 440, 0.6);
        TemporaryOutput headsetFeed(QStringLiteral("headsetfeed"), QStringLiteral("headsetmic"));
        QVERIFY(headsetFeed.isLoaded());
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-source"), QStringLiteral("headsetmic")});
        const auto restore = qScopeGuard([] {
            runTool(QStringLiteral("pactl"),
                    {QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
        });
        CaptureRecorder recorder;
        MicrophoneCapture capture(recorder.callbacks());
        capture.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        recorder.clear();
        auto player = play(QStringLiteral("headsetfeed"), tone);
        QTRY_VERIFY_WITH_TIMEOUT(player->state() == QProcess::NotRunning, waitMs);
        const int before = recorder.buffers();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() >= before + 3, waitMs);
        capture.stop();
        QVERIFY2(loudSeconds(recorder.pcm()) > 0.3,
                 qPrintable(QString::number(loudSeconds(recorder.pcm()))));
    }

    void stopEndsEverythingAtOnce_data() {
        QTest::addColumn<bool>("waitForStart");
        QTest::newRow("while running") << true;
        QTest::newRow("while still starting") << false;
    }
    void stopEndsEverythingAtOnce() {
        QFETCH(bool, waitForStart);
        CaptureRecorder recorder;
        SystemAudioCapture capture(AudioSource::System, recorder.callbacks());
        capture.start();
        capture.start(); // a second start is ignored
        if (waitForStart)
            QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        capture.stop();
        capture.stop();
        const int buffers = recorder.buffers();
        QTest::qWait(300);
        QCOMPARE(recorder.buffers(), buffers);
        QCOMPARE(ownRecordingStreams(), 0);
        QCOMPARE(recorder.statuses, waitForStart
                                        ? QStringList{QStringLiteral("System capture started.")}
                                        : QStringList{});
        QCOMPARE(recorder.reasons,
                 waitForStart ? QList{StatusReason::CaptureStarted} : QList<StatusReason>{});
        QCOMPARE(recorder.failures, 0);
    }

    // A chosen output that is not connected: the default output's sound is captioned instead,
    // and the warning names the one that is missing.
    void aMissingChosenOutputRecordsTheDefault() {
        CaptureRecorder recorder;
        SystemAudioCapture::Options options;
        options.sinkName = QStringLiteral("unplugged-speakers");
        options.sinkLabel = QStringLiteral("Desk speakers");
        SystemAudioCapture capture(AudioSource::System, recorder.callbacks(), options);
        capture.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.buffers() > 0, waitMs);
        capture.stop();
        QCOMPARE(recorder.statuses,
                 QStringList{QStringLiteral("The output “Desk speakers” is not connected. "
                                            "Captioning the default output instead.")});
        QCOMPARE(recorder.reasons, QList{StatusReason::CaptureSubstituted});
        QCOMPARE(recorder.failures, 0);
    }

    void deniedMicrophoneReportsAndCapturesNothing() {
        CaptureRecorder recorder;
        MicrophoneCapture::Options options;
        options.permission = [] { return false; };
        MicrophoneCapture capture(recorder.callbacks(), options);
        capture.start();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.failures, 1, waitMs);
        QCOMPARE(recorder.statuses, QStringList{MicrophoneCapture::deniedText});
        QTest::qWait(200);
        QCOMPARE(recorder.buffers(), 0);
        QCOMPARE(ownRecordingStreams(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPulseCapture)
#include "tst_pulse_capture.moc"
