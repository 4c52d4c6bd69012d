// A decoder taught words its dictionary lacks, with the real PocketSphinx model: it hears them
// and reports them by their keys, and stays sound however often they come.

#include "speech_decoder.h"
#include "term_pronouncer.h"

#include <QFile>
#include <QTest>
#include <QtEndian>
#include <vector>

using namespace lexavo::server;

namespace {

// Speech spoken by espeak-ng at build time: 16 kHz mono signed 16-bit samples.
std::vector<int16_t> spokenFixture(const QString &name) {
    QFile file(QStringLiteral(LEXAVO_SPEECH_DIR "/%1.raw").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing speech fixture %s", qPrintable(file.fileName()));
    const QByteArray pcm = file.readAll();
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

std::unique_ptr<SpeechDecoder> warmDecoder() {
    QString error;
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(SpeechModel::installed(), &error);
    if (!decoder)
        qFatal("%s", qPrintable(error));
    decoder->warmUp(spokenFixture(QStringLiteral("weather")));
    return decoder;
}

// The words of one recording and the silence after it, asking for the words in progress every
// 200 ms as a session does.
QStringList hear(SpeechDecoder &decoder, const std::vector<int16_t> &speech) {
    std::vector<int16_t> samples = speech;
    samples.resize(samples.size() + SpeechDecoder::sampleRate, 0);
    QStringList words;
    constexpr size_t chunk = SpeechDecoder::sampleRate / 5;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        std::span<const int16_t> rest(samples.data() + at, std::min(chunk, samples.size() - at));
        while (!rest.empty()) {
            const SpeechDecoder::Step step = decoder.feed(rest);
            rest = rest.subspan(size_t(step.consumed));
            words += step.words;
        }
        decoder.partialWords();
    }
    return words + decoder.finish();
}

const SpeechDecoder::NewWord metformin{"~metformin", "M EH T F AO R M IH N"};
const SpeechDecoder::NewWord atorvastatin{"~atorvastatin", "AE T AO R V AE S T AH T IH N"};

} // namespace

class TestSpeechDecoder : public QObject {
    Q_OBJECT

    std::unique_ptr<SpeechDecoder> decoder;

private slots:
    void initTestCase() { decoder = warmDecoder(); }

    // What the model cannot say is left out; the rest is taken, in order.
    void teachTakesWhatCanBeSaid_data() {
        QTest::addColumn<QList<QByteArray>>("phones");
        QTest::addColumn<QList<QByteArray>>("taken"); // of keys "~w0", "~w1", ...
        QTest::newRow("all") << QList<QByteArray>{"K AE T", "D AO G"}
                             << QList<QByteArray>{"~w0", "~w1"};
        QTest::newRow("a phone the model lacks")
            << QList<QByteArray>{"K XX T", "D AO G"} << QList<QByteArray>{"~w1"};
        QTest::newRow("no phones") << QList<QByteArray>{"", "  "} << QList<QByteArray>{};
    }

    void teachTakesWhatCanBeSaid() {
        QFETCH(QList<QByteArray>, phones);
        QFETCH(QList<QByteArray>, taken);
        QList<SpeechDecoder::NewWord> words;
        for (const QByteArray &p : phones)
            words.append({"~w" + QByteArray::number(words.size()), p});
        QCOMPARE(decoder->teach(words), taken);
    }

    // Two terms the dictionary lacks are heard once taught, among 500 taught words, time after
    // time: a word added to the library's language model used to be read out of bounds once it
    // was heard. Ordinary words are heard as before.
    void taughtWordsAreHeardOverAndOver() {
        std::unique_ptr<SpeechDecoder> taught = warmDecoder();
        const std::vector<int16_t> sentence = spokenFixture(QStringLiteral("medication"));
        const QStringList untaught = hear(*taught, sentence);
        QVERIFY2(!untaught.contains(QStringLiteral("~metformin")), qPrintable(untaught.join(' ')));

        QList<SpeechDecoder::NewWord> words{metformin, atorvastatin};
        for (int n = 0; words.size() < 500; ++n) {
            const QString name = QStringLiteral("zor%1").arg(n);
            words.append({"~" + name.toLatin1(),
                          TermPronouncer::phonesOfSpelling(name).join(' ').toLatin1()});
        }
        QCOMPARE(taught->teach(words).size(), 500);
        for (int round = 0; round < 10; ++round) {
            const QStringList heard = hear(*taught, sentence);
            QVERIFY2(heard.contains(QStringLiteral("~metformin")) &&
                         heard.contains(QStringLiteral("~atorvastatin")) &&
                         heard.contains(QStringLiteral("given")),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(heard.join(' '))));
        }
    }
};

QTEST_GUILESS_MAIN(TestSpeechDecoder)
#include "tst_speech_decoder.moc"
