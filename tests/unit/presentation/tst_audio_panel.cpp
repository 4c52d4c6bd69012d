#include "fakes.h"
#include "manual_clock.h"
#include "presentation/audio/audio_device_rows.h"
#include "presentation/audio/audio_panel.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/transcription_view_model.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace lexavo;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(QList<lexavo::AudioDeviceRow>)

namespace {

QByteArray tone(int samples, double amplitude) {
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v = std::int16_t(std::lround(amplitude * 32767 * std::sin(i * 0.39)));
        bytes[2 * i] = char(v & 0xff);
        bytes[2 * i + 1] = char((v >> 8) & 0xff);
    }
    return bytes;
}

const QList<AudioDevice> microphones{{"alsa_input.usb-headset", "USB Headset"},
                                     {"alsa_input.pci-analog", "Built-in Microphone"}};

class StreamWithDevices : public FakeTranscriptionStream {
public:
    void setAudioDevices(const AudioDeviceChoice &devices) override {
        TranscriptionStream::setAudioDevices(devices);
        choices.append(devices);
    }
    QList<AudioDeviceChoice> choices;
};

struct Fixture {
    MemoryPreferenceStore store;
    ManualClock clock;
    FakeAuthState auth;
    StreamWithDevices *socket = new StreamWithDevices;
    std::unique_ptr<TranscriptionViewModel> vm;

    Fixture() {
        SessionServices services(store, clock);
        services.timing.silenceWarning = 500ms;
        services.timing.levelTick = 10ms;
        services.socket.reset(socket);
        services.profiles = std::make_unique<FakeProfileSource>();
        vm = std::make_unique<TranscriptionViewModel>(std::move(services));
        auth.user = AuthUser{QStringLiteral("u1"), QStringLiteral("a@b.c"), std::nullopt,
                             std::nullopt, QStringLiteral("id-token")};
        vm->configureAuthentication(&auth);
    }
    AudioPanel &panel() { return *vm->audio(); }
    void capture(const QByteArray &pcm) { socket->levelMeter().add(pcm); }
};

} // namespace

class TestAudioPanel : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<AudioDeviceRow>>("rows");
        const AudioDeviceRow headset{"alsa_input.usb-headset", "USB Headset", {}, false, true};
        const AudioDeviceRow builtIn{
            "alsa_input.pci-analog", "Built-in Microphone", {}, false, true};
        AudioDeviceRow chosenHeadset = headset;
        chosenHeadset.isSelected = true;
        QTest::newRow("default chosen")
            << QString() << QString()
            << QList<AudioDeviceRow>{
                   {{}, "System default", "Built-in Microphone", true, true}, headset, builtIn};
        QTest::newRow("a device chosen")
            << "alsa_input.usb-headset"
            << "USB Headset"
            << QList<AudioDeviceRow>{{{}, "System default", "Built-in Microphone", false, true},
                                     chosenHeadset,
                                     builtIn};
        QTest::newRow("the chosen one unplugged stays, marked")
            << "bluez_input.earbuds"
            << "Earbuds"
            << QList<AudioDeviceRow>{
                   {{}, "System default", "Built-in Microphone", false, true},
                   headset,
                   builtIn,
                   {"bluez_input.earbuds", "Earbuds", "Not connected", true, false}};
    }
    void rows() {
        QFETCH(QString, chosen);
        QFETCH(QString, label);
        QFETCH(QList<AudioDeviceRow>, rows);
        QCOMPARE(audioDeviceRows(microphones, "alsa_input.pci-analog", chosen, label), rows);
    }

    // The choice is kept by stable name with what the user read, reaches the capture at once
    // (a running session moves to it) and is what the next start of the app records from.
    void theChoiceIsRememberedAndReachesTheCapture() {
        MemoryPreferenceStore store;
        {
            Fixture f;
            f.panel().chooseInput(QStringLiteral("alsa_input.usb-headset"));
            QCOMPARE(f.socket->choices.last().input, QStringLiteral("alsa_input.usb-headset"));
            QCOMPARE(f.store.value(setting::audioInput.key()).toString(),
                     QStringLiteral("alsa_input.usb-headset"));
            f.panel().chooseOutput(QString());
            QCOMPARE(f.socket->choices.last().output, QString());
        }
        // As a device list the user saw would have left it.
        writeSettingText(store, setting::audioInput, QStringLiteral("alsa_input.usb-headset"));
        writeSettingText(store, setting::audioInputLabel, QStringLiteral("USB Headset"));
        ManualClock clock;
        SessionServices services(store, clock);
        auto *socket = new StreamWithDevices;
        services.socket.reset(socket);
        TranscriptionViewModel vm(std::move(services));
        QCOMPARE(socket->audioDevices(),
                 (AudioDeviceChoice{"alsa_input.usb-headset", {}, "USB Headset", {}}));
        QCOMPARE(vm.audio()->inputRows().last().toMap().value("detail").toString(),
                 QStringLiteral("Not connected"));
    }

    // The first redraw after a loud buffer shows it; silence lets it fall.
    void theMeterFollowsTheCapture() {
        Fixture f;
        QVERIFY(!f.panel().isMetering());
        f.vm->startRecording();
        QVERIFY(f.panel().isMetering());
        QSignalSpy level(&f.panel(), &AudioPanel::levelChanged);
        f.capture(tone(1600, 0.5));
        QVERIFY(level.wait(1000));
        QVERIFY2(f.panel().peak() > 0.85 && f.panel().rms() > 0.8,
                 qPrintable(QStringLiteral("%1 %2").arg(f.panel().peak()).arg(f.panel().rms())));
        f.capture(tone(1600, 0));
        QTRY_COMPARE_WITH_TIMEOUT(f.panel().peak(), 0.0, 2000);
        f.vm->stopRecording();
        QVERIFY(!f.panel().isMetering());
    }

    // Quiet audio for the silence time raises a warning naming the device; sound clears it.
    // It counts captured audio, so a capture that delivers nothing never raises it.
    void nothingHeardWarnsAndClearsItself() {
        Fixture f;
        f.vm->startRecording();
        QTest::qWait(100);
        QVERIFY(!f.vm->hasNotification()); // no audio at all is not silence
        for (int i = 0; i < 4; ++i)
            f.capture(tone(1600, 0.0005)); // 400 ms at about -66 dBFS: not yet
        QTest::qWait(50);
        QVERIFY(!f.vm->hasNotification());
        f.capture(tone(1600, 0.0005));
        QTRY_VERIFY(f.vm->hasNotification());
        QCOMPARE(f.vm->notificationKind(), NotificationKind::Warning);
        QVERIFY2(f.vm->notificationMessage().contains(QStringLiteral("“the default microphone”")),
                 qPrintable(f.vm->notificationMessage()));
        QVERIFY(f.panel().hearsNothing());

        f.capture(tone(800, 0.01)); // -40 dBFS: a voice far from the microphone
        QTRY_VERIFY(!f.vm->hasNotification());
        QVERIFY(!f.panel().hearsNothing());

        // A banner that took its place meanwhile is not cleared by sound.
        for (int i = 0; i < 6; ++i)
            f.capture(tone(1600, 0));
        QTRY_VERIFY(f.vm->hasNotification());
        f.vm->setNotification(BackendNotification{NotificationKind::Error, "Socket closed"});
        f.capture(tone(1600, 0.3));
        QTRY_VERIFY(!f.panel().hearsNothing());
        QCOMPARE(f.vm->notificationMessage(), QStringLiteral("Socket closed"));
    }
};

QTEST_MAIN(TestAudioPanel)
#include "tst_audio_panel.moc"
