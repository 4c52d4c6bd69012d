// Voice enrolment from end to end on real parts: five sentences spoken by espeak-ng are played
// into the test PulseAudio server's microphone (`micfeed` feeds the default source `virtmic`),
// recorded by the app's microphone recorder, adapted by lexavo-voice-adapt; the next
// lexavo-server started with the transform decodes its session with it, and "Forget my voice"
// removes it.

#include "engine_client.h"
#include "presentation/speech/voice_enrolment.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/audio/microphone_recorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace lexavo;

namespace {

// speak(i) plays enrol-(i+1).raw, so this order must match the recordings. The enrolment shows the
// sentences in the same order.
const QStringList sentences{
    QStringLiteral("The yellow boat drifted slowly past the old stone bridge."),
    QStringLiteral("My brother thinks the weather will change before Thursday."),
    QStringLiteral("She bought fresh bread, cheese and grapes at the village market."),
    QStringLiteral("A loud voice echoed through the empty school hallway."),
    QStringLiteral("We measured the length of the garden with a wooden ruler."),
};

// Gives -1 when the file cannot be examined, so a missing transform fails the comparison with
// 0600.
int modeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

// Plays one spoken sentence (16 kHz mono 16-bit) into the microphone's feed, to its end.
bool speak(int sentence) {
    QProcess player;
    player.start(QStringLiteral("pacat"),
                 {QStringLiteral("--playback"), QStringLiteral("--device=micfeed"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                  QStringLiteral("--channels=1"),
                  QStringLiteral(LEXAVO_VOICE_DIR "/enrol-%1.raw").arg(sentence + 1)});
    // A player that cannot start, takes longer than 30 seconds, crashes or reports an error gives
    // false, so the test stops at the sentence that was not played.
    return player.waitForFinished(30000) && player.exitStatus() == QProcess::NormalExit &&
           player.exitCode() == 0;
}

} // namespace

// The transform made by the enrolment is handed to a separate server process through a path under
// this folder, which is removed with the test object.
class TestVoiceMicrophone : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // The enrolment writes to this path and the server is started with it; both must use the same
    // one or the server would have nothing to load.
    QString transform() const { return home.filePath(QStringLiteral("data/voice.transform")); }

    // What the log of a lexavo-server session says about the voice transform.
    QString sessionLog() {
        // Runs one whole session: start the server, learn its port, stream a sentence, wait for
        // text, stop it and return what it wrote to standard error. Failures on the way are not
        // reported here; the caller sees them as a log without the expected line.
        QProcess server;
        server.start(QStringLiteral(LEXAVO_SERVER),
                     {QStringLiteral("--port"), QStringLiteral("0"),
                      QStringLiteral("--tokens-file"), QStringLiteral("/dev/stdin"),
                      QStringLiteral("--engine"), QStringLiteral("on-device"),
                      QStringLiteral("--voice-transform"), transform()});
        // This text lacks the line the caller looks for, so the test fails and prints it as the
        // reason.
        if (!server.waitForStarted())
            return QStringLiteral("!not started");
        // The token goes in through standard input, which the server was told to read as its
        // tokens file. Closing the channel gives it the end of that file.
        server.write("voice-token\n");
        server.closeWriteChannel();
        QByteArray out;
        // Output may arrive in pieces, so it is gathered until a full line is there. The loop
        // gives up when nothing new comes within 20 seconds or the server exits.
        while (!out.contains('\n') && server.waitForReadyRead(20000))
            out += server.readAllStandardOutput();
        const QByteArray listening = out.left(out.indexOf('\n')).trimmed();
        // Port 0 lets the system choose a free port, so the number has to be read back. It is
        // whatever follows the last colon: a line ending in ":40123" gives "40123".
        const QString port = QString::fromLatin1(listening.mid(listening.lastIndexOf(':') + 1));
        EngineClient client(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(port)));
        if (client.begin(QStringLiteral("voice-token"))) {
            client.configure({{QStringLiteral("model"), QStringLiteral("stt-rt-v3")},
                              {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
                              {QStringLiteral("sample_rate"), 16000},
                              {QStringLiteral("num_channels"), 1},
                              {QStringLiteral("language"), QStringLiteral("en")},
                              {QStringLiteral("language_hints"), QJsonArray{QStringLiteral("en")}},
                              {QStringLiteral("enable_streaming_translation"), false},
                              {QStringLiteral("translation"),
                               QJsonObject{{QStringLiteral("type"), QStringLiteral("one_way")}}}});
            QFile held(QStringLiteral(LEXAVO_VOICE_DIR "/held-1.raw"));
            if (held.open(QIODevice::ReadOnly))
                client.stream(held.readAll(), 1.0);
            // Final text shows that the audio went through a decoder. Waiting with qWait keeps the
            // event loop running, without which the client could not receive it.
            for (QDeadlineTimer end(20000); client.finalText().isEmpty() && !end.hasExpired();)
                QTest::qWait(50);
        }
        // The log is read after the server has been asked to stop and given up to 5 seconds to do
        // so, so that its last lines are included.
        server.terminate();
        server.waitForFinished(5000);
        return QString::fromUtf8(server.readAllStandardError());
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // Asking the sound server for its details first makes an absent fixture fail here with a
        // plain reason, and the enrolment test is then not run.
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        QVERIFY2(info.waitForFinished() && info.exitCode() == 0,
                 "the PulseAudio fixture is not running");
    }

    void enrolsThroughTheMicrophone() {
        VoiceEnrolment::Settings settings{transform(), home.filePath(QStringLiteral("work")),
                                          QStringLiteral(LEXAVO_VOICE_ADAPT), sentences};
        VoiceEnrolment enrolment(settings,
                                 std::make_unique<MicrophoneRecorder>(makeAudioCaptureStarter()),
                                 [] { return AudioDeviceChoice{}; });
        enrolment.begin();
        for (int i = 0; i < sentences.size(); ++i) {
            // Shows that the previous next() was accepted; otherwise sentence i would be spoken
            // over the wrong prompt.
            QCOMPARE(enrolment.index(), i);
            enrolment.record();
            QVERIFY2(enrolment.isRecording(), qPrintable(enrolment.message()));
            // The capture is running before the sentence starts.
            QTest::qWait(300);
            QVERIFY(speak(i));
            // Leaves time for the end of the sentence to pass through the sound server before the
            // recording stops.
            QTest::qWait(300);
            enrolment.stopRecording();
            QVERIFY2(enrolment.hasRecording(), qPrintable(enrolment.message()));
            enrolment.next();
        }
        // The next() after the last sentence starts the adaptation. The wait ends on any other
        // stage, so a failure is reported at once with its message instead of running out the 120
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(enrolment.stage() != VoiceEnrolment::Stage::Adapting, 120000);
        QVERIFY2(enrolment.stage() == VoiceEnrolment::Stage::Finished,
                 qPrintable(enrolment.message()));
        QVERIFY(enrolment.isAdapted());
        QCOMPARE(modeOf(transform()), 0600);

        const QString log = sessionLog();
        // Both checks are needed: the first shows that the session took the transform, the second
        // that no warning said it was ignored.
        QVERIFY2(log.contains(QStringLiteral("a session decodes with the user's voice transform")),
                 qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("ignored")), qPrintable(log));

        // Comes after the server has been stopped, since its session needed the file.
        enrolment.forget();
        QVERIFY(!enrolment.isAdapted());
        QVERIFY(!QFile::exists(transform()));
    }
};

// Runs on a QCoreApplication, which supplies the event loop for the waits and needs no display.
QTEST_GUILESS_MAIN(TestVoiceMicrophone)
#include "tst_voice_microphone.moc"
