#include "fakes.h"
#include "presentation/audio/audio_panel.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "token_builders.h"
#include "views/theme.h"
#include "workspace_harness.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <cmath>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// A voice-like level that rises and falls, 100 ms at a time.
QByteArray speech(int step) {
    const double amplitude = 0.05 + 0.25 * std::abs(std::sin(step * 0.7));
    QByteArray bytes(1600 * 2, Qt::Uninitialized);
    for (int i = 0; i < 1600; ++i) {
        const double v = amplitude * (std::sin(i * 0.09) * 0.7 + std::sin(i * 0.61) * 0.3);
        const auto s = std::int16_t(std::lround(v * 32767));
        bytes[2 * i] = char(s & 0xff);
        bytes[2 * i + 1] = char((s >> 8) & 0xff);
    }
    return bytes;
}

// The devices of a desk with a headset, a webcam and speakers, so the pictures show names
// people have; its preview speaks into the meter.
class DeskDevices : public AudioDeviceDirectory {
public:
    void watch(Changed changed) override {
        AudioDeviceList list;
        list.inputs = {{"alsa_input.pci-0000_00_1f.3.analog-stereo", "Built-in Microphone"},
                       {"alsa_input.usb-Jabra_Evolve2_40", "Jabra Evolve2 40"},
                       {"alsa_input.usb-046d_HD_Pro_Webcam_C920", "HD Pro Webcam C920"}};
        list.outputs = {{"alsa_output.pci-0000_00_1f.3.analog-stereo", "Built-in Speakers"},
                        {"alsa_output.usb-Jabra_Evolve2_40", "Jabra Evolve2 40"}};
        list.defaultInput = list.inputs[0].name;
        list.defaultOutput = list.outputs[0].name;
        QTimer::singleShot(0, [changed, list] { changed(list); });
    }
    void unwatch() override {}
    void startPreview(AudioSource, const AudioDeviceChoice &, LevelMeter &meter) override {
        m_speaking.reset(new QTimer);
        QObject::connect(m_speaking.get(), &QTimer::timeout,
                         [&meter, step = 0]() mutable { meter.add(speech(step++)); });
        m_speaking->start(100);
    }
    void stopPreview() override { m_speaking.reset(); }

private:
    std::unique_ptr<QTimer> m_speaking;
};

} // namespace

// The audio section's pictures, drawn by the OpenGL renderer (run under Xvfb): the device list
// with its meter, and a session's meter while someone speaks.
class TstAudioScreenshots : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QDir m_dir;
    QPointer<FakeTranscriptionStream> m_socket;
    FakeAuthState m_auth;

    QImage shoot(WorkspaceHarness &ws, const QString &name) {
        QTest::qWait(450);
        const QImage image = ws.grab();
        if (!image.save(m_dir.filePath(name + QStringLiteral(".png"))))
            qWarning("could not write %s", qPrintable(name));
        return image;
    }

private slots:
    void initTestCase() {
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(10), [this](SessionServices &s) {
            auto socket = std::make_unique<FakeTranscriptionStream>();
            m_socket = socket.get();
            s.socket = std::move(socket);
            s.audioDevices = std::make_unique<DeskDevices>();
        });
        m_auth.user = AuthUser{QStringLiteral("uid-1"),
                               QStringLiteral("ada@example.com"),
                               QStringLiteral("Ada"),
                               {},
                               QStringLiteral("id-token")};
        m_dir.setPath(QDir::currentPath() + QStringLiteral("/screenshots"));
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    }
    void init() { m_store = MemoryPreferenceStore(); }

    void scheme_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Opened from its row, the list shows the microphones with the default first and marked,
    // and the meter moves with the previewed microphone; a row chooses and remembers it.
    void deviceList_data() { scheme_data(); }
    void deviceList() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        m_store.setValue(setting::audioSource.key(), QStringLiteral("both"));
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(ws.click(QStringLiteral("audioDevicesRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("input_alsa_input.usb-Jabra_Evolve2_40")));
        QVERIFY(ws.item(QStringLiteral("input_default")));
        QVERIFY(ws.item(QStringLiteral("output_default")));
        QTRY_VERIFY(ws.viewModel()->audio()->peak() > 0.3);
        const QQuickItem *meter = ws.item(QStringLiteral("deviceListMeter"));
        QVERIFY(meter && meter->isVisible() && meter->width() > 100);
        shoot(ws, dark ? "audio-devices-dark" : "audio-devices-light");
        QVERIFY(ws.click(QStringLiteral("input_alsa_input.usb-Jabra_Evolve2_40")));
        QCOMPARE(m_store.value(setting::audioInputLabel.key()).toString(),
                 QStringLiteral("Jabra Evolve2 40"));
    }

    // During a session the meter sits under the audio rows and follows the voice.
    void sessionMeter_data() { scheme_data(); }
    void sessionMeter() {
        QFETCH(bool, dark);
        m_store.setValue(setting::preferredColorScheme.key(), dark ? 2 : 1);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        TranscriptionViewModel *vm = ws.viewModel();
        vm->configureAuthentication(&m_auth);
        vm->startRecording();
        QTimer voice;
        int step = 0;
        connect(&voice, &QTimer::timeout, this,
                [&] { m_socket->levelMeter().add(speech(step++)); });
        voice.start(100);
        vm->ingestTokens(
            {tok(QStringLiteral(" Good morning everyone, thanks for joining."), true, 1)});
        QTRY_VERIFY(vm->audio()->peak() > 0.3);
        const QQuickItem *meter = ws.item(QStringLiteral("sessionMeter"));
        QVERIFY(meter && meter->isVisible());
        shoot(ws, dark ? "audio-session-meter-dark" : "audio-session-meter-light");
        voice.stop();
        vm->stopRecording();
        QTRY_VERIFY(!ws.item(QStringLiteral("sessionMeter"))->isVisible());
    }
};

QTEST_MAIN(TstAudioScreenshots)
#include "tst_audio_screenshots.moc"
