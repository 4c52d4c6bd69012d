// Warmed decoders kept ready, with the real PocketSphinx model: each session gets a decoder of its
// own that starts from the warm-up, never one that another session has heard through.

#include "decoder_pool.h"

#include <QFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <limits>
#include <span>
#include <vector>

using namespace lexavo::server;

namespace {

// Speech spoken by espeak-ng at build time: 16 kHz mono signed 16-bit samples.
QByteArray spokenFixture(const QString &name) {
    QFile file(QStringLiteral(LEXAVO_SPEECH_DIR "/%1.raw").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing speech fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Six times louder than it was spoken: what a decoder learns from it is far from the warm-up.
std::vector<int16_t> shouted(const QByteArray &pcm) {
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    for (int16_t &sample : samples)
        sample = int16_t(std::clamp(sample * 6, -32768, 32767));
    return samples;
}

void hear(SpeechDecoder &decoder, std::span<const int16_t> samples) {
    while (!samples.empty())
        samples = samples.subspan(size_t(decoder.feed(samples).consumed));
    decoder.finish();
}

DecoderPool::Settings poolSettings(qint64 minimumAvailableBytes = 0) {
    DecoderPool::Settings settings;
    settings.model = SpeechModel::installed();
    settings.warmUpSpeech = spokenFixture(QStringLiteral("weather"));
    settings.spares = 1;
    settings.minimumAvailableBytes = minimumAvailableBytes;
    return settings;
}

} // namespace

class TestDecoderPool : public QObject {
    Q_OBJECT

    QList<float> warmed; ///< the normalisation of a decoder loaded and warmed up here

private slots:
    void initTestCase() {
        QString error;
        std::unique_ptr<SpeechDecoder> decoder =
            SpeechDecoder::create(SpeechModel::installed(), &error);
        QVERIFY2(decoder, qPrintable(error));
        const QByteArray warmUp = spokenFixture(QStringLiteral("weather"));
        std::vector<int16_t> samples(size_t(warmUp.size() / 2));
        qFromLittleEndian<int16_t>(warmUp.constData(), qsizetype(samples.size()), samples.data());
        decoder->warmUp(samples);
        warmed = decoder->normalisation();
        QVERIFY(!warmed.isEmpty());
    }

    // Two sessions at once get two decoders, the first the spare; what one hears changes nothing
    // in the other, and the session after them starts from the warm-up again, not from the voice
    // the last one heard.
    void eachSessionStartsFromTheWarmUp() {
        DecoderPool pool(poolSettings());
        QTRY_COMPARE_WITH_TIMEOUT(pool.readySpares(), 1, 20000);
        QString error;
        std::unique_ptr<SpeechDecoder> first = pool.take(&error);
        std::unique_ptr<SpeechDecoder> second = pool.take(&error);
        QVERIFY2(first && second, qPrintable(error));
        QVERIFY(first != second);
        QVERIFY(pool.counts().fromSpares >= 1);
        QCOMPARE(pool.counts().fromSpares + pool.counts().madeOnDemand, 2);
        QCOMPARE(first->normalisation(), warmed);
        QCOMPARE(second->normalisation(), warmed);

        hear(*first, shouted(spokenFixture(QStringLiteral("football"))));
        QVERIFY(first->normalisation() != warmed);
        QCOMPARE(second->normalisation(), warmed);

        first.reset();
        second.reset();
        QTRY_COMPARE_WITH_TIMEOUT(pool.readySpares(), 1, 20000);
        const int sparesBefore = pool.counts().fromSpares;
        std::unique_ptr<SpeechDecoder> next = pool.take(&error);
        QVERIFY2(next, qPrintable(error));
        QCOMPARE(pool.counts().fromSpares, sparesBefore + 1);
        QCOMPARE(next->normalisation(), warmed);
    }

    // Without the memory for a spare the pool keeps none, and a session still gets its decoder.
    void shortOfMemoryASessionLoadsItsOwn() {
        DecoderPool pool(poolSettings(std::numeric_limits<qint64>::max()));
        QTest::qWait(500);
        QCOMPARE(pool.readySpares(), 0);
        QString error;
        std::unique_ptr<SpeechDecoder> decoder = pool.take(&error);
        QVERIFY2(decoder, qPrintable(error));
        QCOMPARE(pool.counts().madeOnDemand, 1);
        QCOMPARE(pool.counts().fromSpares, 0);
        QCOMPARE(decoder->normalisation(), warmed);
    }
};

QTEST_GUILESS_MAIN(TestDecoderPool)
#include "tst_decoder_pool.moc"
