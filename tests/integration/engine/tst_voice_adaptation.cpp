// Adapting the speech model to one voice with the real sphinxtrain tools and the real model:
// enrolment recordings become a private transform file tied to the model, a decoder that uses it
// recognises that voice better, and a transform that is damaged or made for another model is
// ignored with a warning while decoding goes on as before.

#include "speech_decoder.h"
#include "voice_adapter.h"
#include "voice_profile.h"
#include "voice_transform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <span>
#include <sys/stat.h>
#include <vector>

using namespace lexavo::server;

namespace {

// The file's permission bits.
int modeOf(const QString &path) {
    // The struct keyword is needed because stat also names the function called below; the braces
    // zero the fields first.
    struct stat status {};
    // The mask drops the file type bits, so a private regular file gives 0600. A failed stat gives
    // -1, which equals no real mode, so a missing file fails a comparison instead of passing it.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

// The order is tied to the recordings: the sentence at index i is the one spoken in
// enrol-(i+1).raw. Moving one without its recording would train the model on the wrong words.
const QStringList enrolment{
    QStringLiteral("the yellow boat drifted slowly past the old stone bridge"),
    QStringLiteral("my brother thinks the weather will change before thursday"),
    QStringLiteral("she bought fresh bread cheese and grapes at the village market"),
    QStringLiteral("a loud voice echoed through the empty school hallway"),
    QStringLiteral("we measured the length of the garden with a wooden ruler"),
};
// Sentence i is spoken in held-(i+1).raw. None of these is used for the enrolment, so they measure
// the voice and not remembered sentences. They are lower case without punctuation because
// wordErrors compares words exactly.
const QStringList heldOut{
    QStringLiteral("we walked along the beach and watched the sun go down"),
    QStringLiteral("please send me the address of the hotel by email"),
    QStringLiteral("the company hired three new engineers last month"),
    QStringLiteral("heavy rain flooded the streets in the center of town"),
    QStringLiteral("they argued about the price of the used car"),
};

QByteArray readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

// Two bytes make one sample, and an odd last byte is dropped: 5 bytes give 2 samples. The
// conversion names little-endian, so the result is the same on a big-endian machine.
std::vector<int16_t> samplesOf(const QByteArray &pcm) {
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

// One feed may take only part of what it is given, so the loop offers the rest again until nothing
// is left. It relies on each step consuming at least one sample. The words still open at the end
// come from finish(), which must therefore come last. The vector has to outlive the span that
// looks into it.
QStringList hear(SpeechDecoder &decoder, const QByteArray &pcm) {
    const std::vector<int16_t> all = samplesOf(pcm);
    std::span<const int16_t> samples(all);
    QStringList words;
    while (!samples.empty()) {
        const SpeechDecoder::Step step = decoder.feed(samples);
        words += step.words;
        samples = samples.subspan(size_t(step.consumed));
    }
    return words + decoder.finish();
}

// Word-level edit distance, keeping only one row of the table at a time. For the reference "the
// used car" heard as "the car" the rows are 0 1 2, then 1 0 1, then 2 1 1, then 3 2 1; the last
// value, 1, is the one missed word.
int wordErrors(const QStringList &reference, const QStringList &heard) {
    std::vector<int> previous(size_t(heard.size()) + 1);
    // Before any reference word is read, j heard words cost j extra words. The vector has one more
    // entry than there are heard words, so it is never empty and back() is valid even when nothing
    // was heard.
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= reference.size(); ++i) {
        std::vector<int> current{int(i)};
        // The three choices are a reference word that was missed, a heard word too many, and a
        // pair that matches for 0 or was mistaken for 1.
        for (qsizetype j = 1; j <= heard.size(); ++j)
            current.push_back(
                std::min({previous[size_t(j)] + 1, current.back() + 1,
                          previous[size_t(j - 1)] + (reference[i - 1] == heard[j - 1] ? 0 : 1)}));
        previous = current;
    }
    return previous.back();
}

// Each call builds a new decoder and warms it with the same recording, so two decoders compared in
// a test start alike and differ just in the transform. Without a decoder no result means anything,
// hence the abort.
std::unique_ptr<SpeechDecoder> warmedDecoder() {
    QString error;
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(SpeechModel::installed(), &error);
    if (!decoder)
        qFatal("no decoder: %s", qPrintable(error));
    decoder->warmUp(samplesOf(readAll(QStringLiteral(LEXAVO_SPEECH_DIR "/weather.raw"))));
    return decoder;
}

// Errors over the held-out sentences of the enrolled voice.
int heldOutErrors(SpeechDecoder &decoder) {
    int errors = 0;
    for (qsizetype i = 0; i < heldOut.size(); ++i) {
        const QStringList heard =
            hear(decoder, readAll(QStringLiteral(LEXAVO_VOICE_DIR "/held-%1.raw").arg(i + 1)));
        // Splitting at single spaces gives the reference words; errors add up over the sentences,
        // so one sentence may get worse as long as the total improves.
        errors += wordErrors(heldOut.at(i).split(QLatin1Char(' ')), heard);
    }
    return errors;
}

void writeFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An enrolment folder as the app leaves it: NN.raw recordings and their sentences.
void prepareEnrolment(const QString &folder, const QStringList &sentences) {
    QByteArray manifest;
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        // Numbers are padded to two digits: index 0 becomes "01.raw", index 9 becomes "10.raw".
        const QByteArray name = QByteArray::number(i + 1).rightJustified(2, '0') + ".raw";
        // The modulo reuses the five recordings when more sentences are asked for: index 5 gets
        // enrol-1.raw again.
        QFile::copy(QStringLiteral(LEXAVO_VOICE_DIR "/enrol-%1.raw").arg(i % enrolment.size() + 1),
                    folder + QLatin1Char('/') + QString::fromLatin1(name));
        // One line per recording, with a tab between file name and sentence.
        manifest += name + '\t' + sentences.at(i).toUtf8() + '\n';
    }
    writeFile(folder + QStringLiteral("/recordings.txt"), manifest);
}

} // namespace

// Qt Test runs initTestCase before the other tests and their data functions, which is what lets
// them read the transform made there. Training happens once and its result is shared, so no test
// may change that file.
class TestVoiceAdaptation : public QObject {
    Q_OBJECT

    QTemporaryDir made; ///< holds the transform made from the enrolment, for every test
    QString transform;

private slots:
    // The transform comes out of the five recordings, private to this user and tied to the
    // installed model; progress only grows and ends at 1.
    void initTestCase() {
        QVERIFY(made.isValid());
        prepareEnrolment(made.path(), enrolment);
        const SpeechModel model = SpeechModel::installed();
        const VoiceAdapter adapter(model.acousticModel, model.dictionary);
        QList<double> progress;
        QString error;
        // The callback collects each reported fraction, so the order and the last value can be
        // checked after the run. Equal neighbours are allowed by is_sorted; a step back is not.
        QVERIFY2(adapter.run(
                     made.path(), [&](double f) { progress.append(f); }, &error),
                 qPrintable(error));
        transform = made.filePath(QLatin1String(VoiceAdapter::resultName));
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        QCOMPARE(progress.last(), 1.0);
        QCOMPARE(modeOf(transform), 0600);
        // The fingerprint is taken from the installed model, not from the transform, so loading
        // with it checks that the two belong together.
        const QByteArray fingerprint =
            VoiceTransform::modelFingerprint(model.acousticModel, &error);
        QVERIFY(VoiceTransform::load(transform, fingerprint, &error));
        QCOMPARE(VoiceTransform::load(transform, fingerprint, &error)->streamLengths(),
                 QList<int>({13, 13, 13}));
    }

    // The same voice's other sentences are recognised with fewer errors with the transform.
    void adaptedDecoderHearsTheVoiceBetter() {
        // The baseline has its own decoder, so nothing it learned or heard reaches the adapted
        // one. The transform is applied before the first held-out sentence.
        std::unique_ptr<SpeechDecoder> plain = warmedDecoder();
        const int before = heldOutErrors(*plain);

        std::unique_ptr<SpeechDecoder> adapted = warmedDecoder();
        const VoiceProfile profile(transform, SpeechModel::installed().acousticModel);
        QVERIFY(profile.applyTo(*adapted));
        const int after = heldOutErrors(*adapted);
        qInfo("word errors on %d held-out sentences: %d without, %d with the transform",
              int(heldOut.size()), before, after);
        // The same number of errors also fails: the transform has to help, not just do no harm.
        QVERIFY2(after < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    }

    // The rows are made from the transform that initTestCase left, each spoiled in one way, except
    // the two that are written from scratch or from its header alone.
    void unusableTransformIsIgnored_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("warning");
        const QByteArray good = readAll(transform);
        // The header is two lines, so the body starts after the second newline. In "a\nb\nc" the
        // newlines are at 1 and 3, which gives 4.
        const qsizetype bodyStart = good.indexOf('\n', good.indexOf('\n') + 1) + 1;
        const QByteArray header = good.left(bodyStart);
        const QByteArray body = good.mid(bodyStart);
        // Eight characters after "model " are overwritten in place, so the length and the body
        // stay as they were. A position found in the header holds for the whole file because the
        // header is its beginning.
        QTest::newRow("another model")
            << QByteArray(good).replace(header.indexOf("model ") + 6, 8, "00000000")
            << "made for another speech model";
        QTest::newRow("cut short") << good.left(good.size() / 2) << "is damaged";
        // In a body laid out like the one built below, the count lines take 7 characters.
        // Searching from 8 therefore finds the end of the first row of numbers, and "abc" lands at
        // the start of the second.
        QTest::newRow("not a number")
            << QByteArray(good).replace(bodyStart + body.indexOf('\n', 8) + 1, 3, "abc")
            << "is damaged";
        // Right model, but two streams where the model has three: the engine would read past
        // the transform.
        QByteArray twoStreams = header + "1\n2\n";
        for (int stream = 0; stream < 2; ++stream) {
            twoStreams += "13\n";
            for (int row = 0; row < 15; ++row)
                twoStreams += QByteArray("1 ").repeated(13) + '\n';
        }
        // Every value here is a readable number, so the expected warning is about the shape and
        // not about damage.
        QTest::newRow("wrong shape") << twoStreams << "does not fit the speech model";
        QTest::newRow("not a transform") << QByteArray("hello\n") << "is not a voice transform";
    }

    // Each is refused with a warning that says why, and the decoder hears speech exactly as one
    // that was never offered a transform.
    void unusableTransformIsIgnored() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, warning);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("voice.transform"));
        writeFile(path, contents);
        const QByteArray speech = readAll(QStringLiteral(LEXAVO_SPEECH_DIR "/football.raw"));
        std::unique_ptr<SpeechDecoder> decoder = warmedDecoder();
        // The expectation must be set before applyTo, and the test fails if the warning never
        // comes. The reason is escaped so that it is matched as plain text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("voice transform is ignored.*") +
                                                QRegularExpression::escape(warning)));
        QVERIFY(!VoiceProfile(path, SpeechModel::installed().acousticModel).applyTo(*decoder));
        const QStringList heard = hear(*decoder, speech);
        // Without this check two decoders that both heard nothing would pass the comparison below.
        QVERIFY(!heard.isEmpty());
        QCOMPARE(heard, hear(*warmedDecoder(), speech));
    }

    // No transform at all is the ordinary case: nothing to say.
    void noTransformIsQuiet() {
        std::unique_ptr<SpeechDecoder> decoder = warmedDecoder();
        // Set after the decoder is ready, so that only warnings from looking for the absent
        // transform count.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!VoiceProfile(made.filePath(QStringLiteral("none")),
                              SpeechModel::installed().acousticModel)
                     .applyTo(*decoder));
    }

    // The second column is a fragment that the error message must contain.
    void badEnrolmentIsRefused_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("error");
        QTest::newRow("path in the list") << QByteArray("../01.raw\thello there\n") << "damaged";
        QTest::newRow("unknown word")
            << QByteArray("01.raw\tthe zzyzzyxq boat\n") << "not in the speech model's dictionary";
        // The folder holds 01.raw alone, so a list naming 02.raw points at nothing.
        QTest::newRow("missing recording") << QByteArray("02.raw\tthe boat\n") << "missing";
        QTest::newRow("empty list") << QByteArray("\n") << "Between 1 and";
    }

    // Refused with a sentence that says why, and no transform is left behind.
    void badEnrolmentIsRefused() {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, error);
        QTemporaryDir folder;
        // A valid one-sentence enrolment is laid down first and then its list is overwritten, so
        // the recording is in place and the list is the one thing that can be refused.
        prepareEnrolment(folder.path(), {enrolment.first()});
        writeFile(folder.filePath(QStringLiteral("recordings.txt")), manifest);
        const SpeechModel model = SpeechModel::installed();
        QString problem;
        QVERIFY(
            !VoiceAdapter(model.acousticModel, model.dictionary).run(folder.path(), {}, &problem));
        QVERIFY2(problem.contains(error), qPrintable(problem));
        QVERIFY(!QFile::exists(folder.filePath(QLatin1String(VoiceAdapter::resultName))));
    }
};

QTEST_GUILESS_MAIN(TestVoiceAdaptation)
#include "tst_voice_adaptation.moc"
