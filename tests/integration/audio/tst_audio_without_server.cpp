#include "capture_recorder.h"
#include "transport/audio/microphone_capture.h"
#include "transport/audio/system_audio_capture.h"

#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;

// A machine without a running sound server: no input device and no output to record. Each
// capture says so once, reports the failure and delivers nothing.
class TestAudioWithoutServer : public QObject {
    Q_OBJECT

private slots:
    void microphoneReportsNoInputDevice() {
        CaptureRecorder recorder;
        MicrophoneCapture capture(recorder.callbacks());
        capture.start();
        QTRY_COMPARE(recorder.failures, 1);
        QCOMPARE(recorder.statuses, QStringList{MicrophoneCapture::noDeviceText});
        QCOMPARE(recorder.reasons, QList{StatusReason::CaptureFailed});
        capture.stop();
        QCOMPARE(recorder.buffers(), 0);
    }

    void systemCaptureReportsTheFailure_data() {
        QTest::addColumn<AudioSource>("source");
        QTest::addColumn<QString>("label");
        QTest::newRow("system") << AudioSource::System << QStringLiteral("System");
        QTest::newRow("both") << AudioSource::Both << QStringLiteral("Both");
    }
    void systemCaptureReportsTheFailure() {
        QFETCH(AudioSource, source);
        QFETCH(QString, label);
        CaptureRecorder recorder;
        SystemAudioCapture capture(source, recorder.callbacks());
        capture.start();
        QTRY_COMPARE(recorder.failures, 1);
        QCOMPARE(recorder.statuses.size(), 1);
        QVERIFY2(recorder.statuses.first().startsWith(label + QStringLiteral(" capture failed: ")),
                 qPrintable(recorder.statuses.first()));
        QCOMPARE(recorder.reasons, QList{StatusReason::CaptureFailed});
        QVERIFY(!capture.isActive());
        capture.stop();
        QCOMPARE(recorder.buffers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAudioWithoutServer)
#include "tst_audio_without_server.moc"
