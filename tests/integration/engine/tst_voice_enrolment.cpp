// "Improve recognition of my voice" from the app's side: sentences read one at a time into the
// microphone (here a recorder the test speaks into with espeak-ng recordings), then the real
// lexavo-voice-adapt adapts the model; only a finished adaptation replaces the stored
// transform, and cancelling leaves neither recordings nor a half-made transform behind.

#include "presentation/speech/voice_enrolment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace lexavo;

namespace {

// The file's permission bits.
int modeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

// The processes working inside `folder` (the training tools run in the adaptation's folder).
QStringList processesIn(const QString &folder) {
    QStringList found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        const QString cwd = QFile::symLinkTarget(QStringLiteral("/proc/%1/cwd").arg(pid));
        if (cwd.startsWith(folder + QLatin1Char('/')))
            found << pid + QLatin1Char(' ') + cwd;
    }
    return found;
}

const QStringList sentences{
    QStringLiteral("The yellow boat drifted slowly past the old stone bridge."),
    QStringLiteral("My brother thinks the weather will change before Thursday."),
    QStringLiteral("She bought fresh bread, cheese and grapes at the village market."),
    QStringLiteral("A loud voice echoed through the empty school hallway."),
    QStringLiteral("We measured the length of the garden with a wooden ruler."),
};

QByteArray spoken(int sentence) {
    QFile file(QStringLiteral(LEXAVO_VOICE_DIR "/enrol-%1.raw").arg(sentence + 1));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// A microphone the test speaks into.
class HandRecorder : public SpeechRecorder {
public:
    bool start(const AudioDeviceChoice &, Samples samples) override {
        m_samples = std::move(samples);
        return true;
    }
    void stop() override { m_samples = {}; }
    void say(const QByteArray &pcm16) {
        QVERIFY(m_samples);
        // In 100 ms buffers, as a capture delivers them.
        for (qsizetype at = 0; at < pcm16.size(); at += 3200)
            m_samples(
                QByteArrayView(pcm16).sliced(at, std::min<qsizetype>(3200, pcm16.size() - at)));
    }

private:
    Samples m_samples;
};

struct Enrolment {
    QTemporaryDir home;
    HandRecorder *microphone = new HandRecorder;
    std::unique_ptr<VoiceEnrolment> enrolment;

    explicit Enrolment(const QString &helper = QStringLiteral(LEXAVO_VOICE_ADAPT)) {
        VoiceEnrolment::Settings settings{home.filePath(QStringLiteral("data/voice.transform")),
                                          home.filePath(QStringLiteral("work")), helper, sentences};
        enrolment =
            std::make_unique<VoiceEnrolment>(settings, std::unique_ptr<SpeechRecorder>(microphone),
                                             [] { return AudioDeviceChoice{}; });
    }
    QString transform() const { return home.filePath(QStringLiteral("data/voice.transform")); }
    // What is left of the working folders.
    QStringList leftovers() const {
        return QDir(home.filePath(QStringLiteral("work")))
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
    void read(int sentence, const QByteArray &pcm16) {
        QCOMPARE(enrolment->index(), sentence);
        enrolment->record();
        QVERIFY(enrolment->isRecording());
        microphone->say(pcm16);
        enrolment->stopRecording();
        QVERIFY2(enrolment->hasRecording(), qPrintable(enrolment->message()));
        enrolment->next();
    }
    void readAll() {
        enrolment->begin();
        for (int i = 0; i < sentences.size(); ++i)
            read(i, spoken(i));
    }
};

} // namespace

class TestVoiceEnrolment : public QObject {
    Q_OBJECT

private slots:
    // One sentence at a time: no going on without a recording, a silent or too short one is
    // refused with a hint, any sentence can be gone back to and recorded again, and progress
    // counts the sentences recorded.
    void readsOneSentenceAtATime() {
        Enrolment e;
        VoiceEnrolment &enrolment = *e.enrolment;
        enrolment.begin();
        QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Reading);
        QCOMPARE(enrolment.sentence(), sentences.first());
        enrolment.next();
        QCOMPARE(enrolment.index(), 0);
        QVERIFY(!enrolment.message().isEmpty());

        for (const QByteArray &useless : {QByteArray(16000 * 2 * 3, '\0'), spoken(0).left(8000)}) {
            enrolment.record();
            e.microphone->say(useless);
            enrolment.stopRecording();
            QVERIFY(!enrolment.hasRecording());
            QVERIFY(!enrolment.message().isEmpty());
        }
        e.read(0, spoken(0));
        QVERIFY(enrolment.message().isEmpty());
        QCOMPARE(enrolment.index(), 1);
        QCOMPARE(enrolment.sentence(), sentences.at(1));
        QCOMPARE(enrolment.progress(), 1.0 / sentences.size());

        enrolment.back();
        QCOMPARE(enrolment.index(), 0);
        QVERIFY(enrolment.hasRecording());
        // Recording it again replaces the take; a failed retake leaves none to go on with.
        enrolment.record();
        e.microphone->say(QByteArray(100, '\0'));
        enrolment.stopRecording();
        QVERIFY(!enrolment.hasRecording());
        QCOMPARE(enrolment.progress(), 0.0);
        e.read(0, spoken(0));
        QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Reading);
    }

    // After the last sentence the model is adapted in the helper, with progress; the transform
    // is kept for this user only, the working folder goes, and forgetting removes it.
    void adaptsAndForgets() {
        Enrolment e;
        VoiceEnrolment &enrolment = *e.enrolment;
        QSignalSpy progress(&enrolment, &VoiceEnrolment::progressChanged);
        e.readAll();
        QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Adapting);
        progress.clear();
        QTRY_VERIFY_WITH_TIMEOUT(enrolment.stage() != VoiceEnrolment::Stage::Adapting, 120000);
        QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Finished);
        QVERIFY(progress.size() > 2);
        QCOMPARE(enrolment.progress(), 1.0);
        QVERIFY(enrolment.isAdapted());
        QCOMPARE(modeOf(e.transform()), 0600);
        QVERIFY(QFile(e.transform()).size() > 0);
        QCOMPARE(e.leftovers(), QStringList());

        QSignalSpy adapted(&enrolment, &VoiceEnrolment::adaptedChanged);
        enrolment.forget();
        QCOMPARE(adapted.size(), 1);
        QVERIFY(!enrolment.isAdapted());
        QVERIFY(!QFile::exists(e.transform()));
    }

    void cancelLeavesNothing_data() {
        QTest::addColumn<bool>("whileAdapting");
        QTest::newRow("while reading") << false;
        QTest::newRow("while adapting") << true;
    }

    // The transform made before stays as it was; nothing of this enrolment is kept.
    void cancelLeavesNothing() {
        QFETCH(bool, whileAdapting);
        Enrolment e;
        VoiceEnrolment &enrolment = *e.enrolment;
        QDir().mkpath(e.home.filePath(QStringLiteral("data")));
        QFile earlier(e.transform());
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the transform of an earlier enrolment");
        earlier.close();

        if (whileAdapting) {
            e.readAll();
            QTRY_VERIFY_WITH_TIMEOUT(enrolment.progress() > 0, 60000);
            QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Adapting);
            QCOMPARE(e.leftovers().size(), 1);
        } else {
            enrolment.begin();
            e.read(0, spoken(0));
            e.read(1, spoken(1));
        }
        enrolment.cancel();
        QCOMPARE(enrolment.stage(), VoiceEnrolment::Stage::Idle);
        // The helper and the tools it started are gone before their folder is.
        QCOMPARE(processesIn(e.home.filePath(QStringLiteral("work"))), QStringList());
        QCOMPARE(e.leftovers(), QStringList());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the transform of an earlier enrolment"));
        // Starting again starts from nothing.
        enrolment.begin();
        QCOMPARE(enrolment.index(), 0);
        QVERIFY(!enrolment.hasRecording());
    }

    // A helper that cannot run fails the enrolment with a reason and leaves nothing behind.
    void missingHelperFails() {
        Enrolment e(QStringLiteral("/nonexistent/lexavo-voice-adapt"));
        e.readAll();
        QTRY_COMPARE(e.enrolment->stage(), VoiceEnrolment::Stage::Failed);
        QVERIFY(!e.enrolment->message().isEmpty());
        QVERIFY(!e.enrolment->isAdapted());
        QCOMPARE(e.leftovers(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestVoiceEnrolment)
#include "tst_voice_enrolment.moc"
