#include "capture_recorder.h"
#include "fakes.h"
#include "listening_backend.h"
#include "presentation/audio/audio_panel.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/user_settings.h"
#include "pulse_tools.h"
#include "status_texts.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/audio/pulse_device_directory.h"
#include "transport/websocket_service.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;
using namespace std::chrono_literals;

namespace {

constexpr int low = 440;   // played into the microphone that must stay unused
constexpr int high = 1500; // played into the one that is chosen

Timing sessionTiming() {
    Timing t;
    t.reconnectDelay = 150ms;
    t.silenceWarning = 600ms;
    return t;
}

// How many 100 ms windows of what the backend heard hold the tone.
int windowsWith(const QByteArray &heard, int frequency) {
    const auto s = samplesOf(heard);
    int count = 0;
    for (std::size_t at = 0; at + 1600 <= s.size(); at += 1600)
        count +=
            toneAmplitude({s.begin() + std::ptrdiff_t(at), s.begin() + std::ptrdiff_t(at + 1600)},
                          frequency, 16000) > 0.05
                ? 1
                : 0;
    return count;
}

// The backend answers every frame that holds the high tone with a final word, as a
// recogniser would with speech.
void captionTheHighTone(int, QByteArrayView pcm16, server::RecogniserSink &sink) {
    if (toneAmplitude(samplesOf(pcm16.toByteArray()), high, 16000) > 0.05)
        sink.sendText(R"({"tokens":[{"text":" tone","is_final":true}]})");
}

struct Session {
    Session()
        : backend(&captionTheHighTone)
        , service(backend.url(), sessionTiming(), makeAudioCaptureStarter())
        , status(&service, &TranscriptionStream::statusReceived)
        , tokens(&service, &TranscriptionStream::tokensReceived)
        , stalls(&service, &TranscriptionStream::stalled) {}
    void start(AudioSource source) {
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v4");
        config.language = QStringLiteral("en");
        service.start(config, source, [](const TextCallback &done) {
            done(TextResult::success(ListeningBackend::acceptedToken));
        });
    }
    QStringList statuses() const { return statusTexts(status); }
    bool waitFor(const QString &text) {
        return QTest::qWaitFor([&] { return statuses().contains(text); }, 5000);
    }
    // Plays each file into its sink at once and waits until the sound has reached the backend.
    bool playAndSettle(const QList<std::pair<QString, QString>> &sounds) {
        std::vector<std::unique_ptr<QProcess>> players;
        for (const auto &[sink, file] : sounds)
            players.push_back(play(sink, file));
        for (auto &player : players)
            if (!QTest::qWaitFor([&] { return player->state() == QProcess::NotRunning; }, 10000))
                return false;
        const qsizetype heard = backend.audio(1).size();
        return QTest::qWaitFor([&] { return backend.audio(1).size() >= heard + 9600; }, 5000);
    }
    ListeningBackend backend;
    WebSocketService service;
    QSignalSpy status;
    QSignalSpy tokens;
    QSignalSpy stalls;
};

QString substituted(const QString &label) {
    return QStringLiteral("The microphone “%1” is not connected. Recording from the default "
                          "microphone instead.")
        .arg(label);
}

} // namespace

// Choosing devices on the tests' PulseAudio server: the list, sessions on a chosen device,
// and what happens when it is missing or goes away.
class TestAudioDevices : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_low;
    QString m_high;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!runTool(QStringLiteral("pactl"), {QStringLiteral("info")})
                      .startsWith(QLatin1Char('!')),
                 "the PulseAudio fixture is not running");
        m_low = makeTone(QDir(m_dir.path()), low, 1.0);
        m_high = makeTone(QDir(m_dir.path()), high, 1.0);
    }

    // Microphones by their names, outputs beside them, no output's monitor posing as a
    // microphone; plugged and unplugged devices come and go while the list is watched.
    void theListShowsMicrophonesAndFollowsPlugging() {
        PulseDeviceDirectory directory(makeAudioCaptureStarter());
        AudioDeviceList latest;
        directory.watch([&](const AudioDeviceList &devices) { latest = devices; });
        const AudioDevice virtmic{QStringLiteral("virtmic"), QStringLiteral("virtmic")};
        QTRY_VERIFY_WITH_TIMEOUT(latest.inputs.contains(virtmic), 5000);
        QCOMPARE(latest.defaultInput, QStringLiteral("virtmic"));
        QCOMPARE(latest.defaultOutput, QStringLiteral("virt"));
        for (const AudioDevice &input : latest.inputs)
            QVERIFY2(!input.name.endsWith(QStringLiteral(".monitor")), qPrintable(input.name));
        QVERIFY(
            latest.outputs.contains(AudioDevice{QStringLiteral("virt"), QStringLiteral("virt")}));

        const AudioDevice mic2{QStringLiteral("mic2"), QStringLiteral("mic2")};
        {
            TemporaryOutput plugged(QStringLiteral("feed2"), QStringLiteral("mic2"));
            QVERIFY(plugged.isLoaded());
            QTRY_VERIFY_WITH_TIMEOUT(latest.inputs.contains(mic2), 5000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!latest.inputs.contains(mic2), 5000);
        QVERIFY(latest.inputs.contains(virtmic));
        directory.unwatch();
    }

    // The chosen microphone is the one recorded, and the backend's words come back; the
    // desktop's default, playing at the same time, is not heard.
    void theChosenMicrophoneIsHeardAndTheDefaultIsNot() {
        TemporaryOutput second(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(second.isLoaded());
        Session s;
        s.service.setAudioDevices({QStringLiteral("mic2"), {}, QStringLiteral("mic2"), {}});
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        QVERIFY(s.playAndSettle(
            {{QStringLiteral("feed2"), m_high}, {QStringLiteral("micfeed"), m_low}}));
        s.service.stop();

        const QByteArray heard = s.backend.audio(1);
        QVERIFY2(windowsWith(heard, high) >= 6,
                 qPrintable(QString::number(windowsWith(heard, high))));
        QCOMPARE(windowsWith(heard, low), 0);
        QVERIFY(!s.tokens.isEmpty());
    }

    // A remembered microphone that is not there at Start: the default records, and the banner
    // names the one that is missing.
    void aMissingMicrophoneFallsBackToTheDefault() {
        Session s;
        s.service.setAudioDevices(
            {QStringLiteral("usb-headset-gone"), {}, QStringLiteral("USB Headset"), {}});
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(substituted(QStringLiteral("USB Headset"))));
        for (const QList<QVariant> &args : s.status) {
            const auto status = args.at(0).value<SessionStatus>();
            if (status.text == substituted(QStringLiteral("USB Headset")))
                QCOMPARE(status.reason, StatusReason::CaptureSubstituted);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        QVERIFY(s.playAndSettle({{QStringLiteral("micfeed"), m_low}}));
        s.service.stop();
        QVERIFY(windowsWith(s.backend.audio(1), low) >= 6);
        QVERIFY(s.stalls.isEmpty());
    }

    // The chosen microphone unplugged mid-session: the same session goes on on the default,
    // with the banner; plugged in again, it takes over once more.
    void unpluggingTheChosenMicrophoneGoesOnWithTheDefault() {
        auto second =
            std::make_unique<TemporaryOutput>(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(second->isLoaded());
        Session s;
        s.service.setAudioDevices(
            {QStringLiteral("mic2"), {}, QStringLiteral("Desk microphone"), {}});
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);

        second.reset();
        QVERIFY(s.waitFor(substituted(QStringLiteral("Desk microphone"))));
        QVERIFY(s.playAndSettle({{QStringLiteral("micfeed"), m_low}}));
        QVERIFY(windowsWith(s.backend.audio(1), low) >= 6);

        second = std::make_unique<TemporaryOutput>(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(
            s.waitFor(QStringLiteral("Recording from the microphone “Desk microphone” again.")));
        s.service.stop();
        QVERIFY(s.stalls.isEmpty());
        QCOMPARE(s.backend.kinds(1).count(QStringLiteral("wav_header")),
                 1); // one stream throughout
        QVERIFY(s.backend.audio(2).isEmpty());
    }

    // Choosing another microphone during a session moves the capture; the session, its
    // connection and its stream go on.
    void changingTheMicrophoneMidSessionKeepsTheSession() {
        TemporaryOutput second(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(second.isLoaded());
        Session s;
        s.start(AudioSource::Mic);
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        s.service.setAudioDevices({QStringLiteral("mic2"), {}, QStringLiteral("mic2"), {}});
        QTRY_COMPARE_WITH_TIMEOUT(ownRecordingStreams(), 1, 5000);
        QVERIFY(s.playAndSettle(
            {{QStringLiteral("feed2"), m_high}, {QStringLiteral("micfeed"), m_low}}));
        s.service.stop();
        const QByteArray heard = s.backend.audio(1);
        QVERIFY(windowsWith(heard, high) >= 6);
        QCOMPARE(windowsWith(heard, low), 0);
        QCOMPARE(s.backend.kinds(1).count(QStringLiteral("wav_header")), 1);
        QVERIFY(s.backend.audio(2).isEmpty());
    }

    // "System" captions the chosen output's sound, "Both" mixes the chosen microphone with
    // it; the default output's sound is not heard.
    void theChosenOutputIsCaptioned_data() {
        QTest::addColumn<AudioSource>("source");
        QTest::newRow("system") << AudioSource::System;
        QTest::newRow("both") << AudioSource::Both;
    }
    void theChosenOutputIsCaptioned() {
        QFETCH(AudioSource, source);
        TemporaryOutput speakers(QStringLiteral("speakers2"));
        TemporaryOutput second(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(speakers.isLoaded() && second.isLoaded());
        const QString other = makeTone(QDir(m_dir.path()), 900, 1.0);
        Session s;
        s.service.setAudioDevices({QStringLiteral("mic2"), QStringLiteral("speakers2"), {}, {}});
        s.start(source);
        QTRY_VERIFY_WITH_TIMEOUT(!s.backend.audio(1).isEmpty(), 5000);
        QVERIFY(s.playAndSettle({{QStringLiteral("speakers2"), m_high},
                                 {QStringLiteral("feed2"), other},
                                 {QStringLiteral("virt"), m_low}}));
        s.service.stop();
        const QByteArray heard = s.backend.audio(1);
        QVERIFY2(windowsWith(heard, high) >= 6,
                 qPrintable(QString::number(windowsWith(heard, high))));
        QCOMPARE(windowsWith(heard, low), 0);
        QCOMPARE(windowsWith(heard, 900) >= 6, source == AudioSource::Both);
    }

    // The meter of a session follows a tone and falls with silence; quiet for the silence time
    // raises the notice, and sound clears it.
    void theMeterAndTheSilenceNotice() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        Session s;
        AudioPanel panel(settings, store, &s.service,
                         std::make_unique<PulseDeviceDirectory>(makeAudioCaptureStarter()),
                         sessionTiming());
        QSignalSpy noticed(&panel, &AudioPanel::silenceNoticed);
        QSignalSpy returned(&panel, &AudioPanel::soundReturned);
        s.start(AudioSource::Mic);
        panel.sessionStarted();
        QVERIFY(s.waitFor(MicrophoneCapture::startedText));
        // The fixture's microphone plays digital silence.
        QTRY_COMPARE_WITH_TIMEOUT(noticed.size(), 1, 5000);
        QVERIFY2(noticed.at(0).at(0).toString().contains(QStringLiteral("“virtmic”")),
                 qPrintable(noticed.at(0).at(0).toString()));

        auto tone = play(QStringLiteral("micfeed"), m_high);
        QTRY_VERIFY_WITH_TIMEOUT(panel.peak() > 0.7, 3000);
        QCOMPARE(returned.size(), 1);
        QVERIFY(!panel.hearsNothing());
        QTRY_VERIFY_WITH_TIMEOUT(tone->state() == QProcess::NotRunning, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(panel.peak() < 0.05, 3000);
        panel.sessionStopped();
        s.service.stop();
    }

    // Before a session, the open list previews the chosen microphone on the meter, and only
    // while it is open.
    void theOpenListPreviewsTheChosenMicrophone() {
        TemporaryOutput second(QStringLiteral("feed2"), QStringLiteral("mic2"));
        QVERIFY(second.isLoaded());
        MemoryPreferenceStore store;
        UserSettings settings(store);
        AudioPanel panel(settings, store, nullptr,
                         std::make_unique<PulseDeviceDirectory>(makeAudioCaptureStarter()),
                         sessionTiming());
        panel.openList();
        QTRY_VERIFY_WITH_TIMEOUT(panel.inputRows().size() >= 3, 5000);
        panel.chooseInput(QStringLiteral("mic2"));
        QCOMPARE(store.value(QStringLiteral("audio.inputLabel")).toString(),
                 QStringLiteral("mic2"));
        QTRY_COMPARE_WITH_TIMEOUT(ownRecordingStreams(), 1, 5000);

        auto toDefault = play(QStringLiteral("micfeed"), m_low);
        QTRY_VERIFY_WITH_TIMEOUT(toDefault->state() == QProcess::NotRunning, 5000);
        QVERIFY(panel.peak() < 0.05);
        auto toChosen = play(QStringLiteral("feed2"), m_high);
        QTRY_VERIFY_WITH_TIMEOUT(panel.peak() > 0.7, 3000);

        panel.closeList();
        QVERIFY(!panel.isMetering());
        QCOMPARE(panel.peak(), 0.0);
        QTRY_COMPARE_WITH_TIMEOUT(ownRecordingStreams(), 0, 5000);
    }
};

QTEST_MAIN(TestAudioDevices)
#include "tst_audio_devices.moc"
