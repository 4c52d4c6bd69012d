#include "signal_analysis.h"
#include "transport/audio/pcm16_converter.h"

#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;
using Sample = PcmFormat::Sample;

Q_DECLARE_METATYPE(lexavo::PcmFormat)

class TestPcm16Converter : public QObject {
    Q_OBJECT

    // Converts `seconds` of a signal in 100 ms buffers, as a capture delivers it.
    static QByteArray convertStream(Pcm16Converter &converter, const PcmFormat &format,
                                    double frequency, double amplitude, double seconds,
                                    qsizetype startFrame = 0) {
        const qsizetype perBuffer = std::max(1024, format.sampleRate / 10);
        const auto total = static_cast<qsizetype>(seconds * format.sampleRate);
        QByteArray out;
        for (qsizetype at = 0; at < total; at += perBuffer) {
            const auto frames = std::min(perBuffer, total - at);
            if (auto pcm = converter.convertToPCM16(
                    format, makeSine(format, frequency, amplitude, frames, startFrame + at)))
                out += *pcm;
        }
        return out;
    }

    // The resampler's start-up ramp is not part of the steady signal.
    static std::vector<std::int16_t> steadyPart(const QByteArray &pcm) {
        auto s = samplesOf(pcm);
        const std::size_t skip = std::min<std::size_t>(s.size(), 800);
        return {s.begin() + static_cast<std::ptrdiff_t>(skip), s.end()};
    }

private slots:
    void sineKeepsFrequencyAndLevel_data() {
        QTest::addColumn<PcmFormat>("format");
        for (int rate : {8000, 16000, 44100, 48000})
            for (int channels : {1, 2})
                for (Sample sample : {Sample::Int16, Sample::Float32, Sample::Int32}) {
                    if (sample == Sample::Int32 && (channels == 1 || rate != 48000))
                        continue; // one 32-bit integer row shows that path
                    const char *name = sample == Sample::Int16   ? "int16"
                                       : sample == Sample::Int32 ? "int32"
                                                                 : "float";
                    QTest::addRow("%d Hz %dch %s", rate, channels, name)
                        << PcmFormat{rate, channels, sample};
                }
    }
    void sineKeepsFrequencyAndLevel() {
        QFETCH(PcmFormat, format);
        Pcm16Converter converter;
        const double amplitude = 0.5;
        const QByteArray out = convertStream(converter, format, 1000, amplitude, 1.0);
        // One second in, nothing flushed at the end: only the filter's delay stays behind.
        QVERIFY2(out.size() / 2 <= 16000 && out.size() / 2 > 16000 - 1200,
                 qPrintable(QString::number(out.size() / 2)));
        const auto s = steadyPart(out);
        QCOMPARE_LE(std::abs(frequencyOf(s, 16000) - 1000.0), 5.0);
        QCOMPARE_LE(std::abs(levelDb(s) - 20 * std::log10(amplitude)), 0.5);
        QCOMPARE(clippedCount(s), 0);
    }

    void fullScaleSquareClipsInsteadOfWrapping_data() {
        QTest::addColumn<PcmFormat>("format");
        QTest::newRow("float 48 kHz stereo") << PcmFormat{48000, 2, Sample::Float32};
        QTest::newRow("int16 16 kHz mono") << PcmFormat{16000, 1, Sample::Int16};
    }
    void fullScaleSquareClipsInsteadOfWrapping() {
        QFETCH(PcmFormat, format);
        // 100 Hz square beyond full scale (floats may exceed 1.0), 200 ms: 40 edges. The
        // resampler overshoots at every edge; a wrap there would add sign flips.
        const qsizetype frames = format.sampleRate / 5;
        const qsizetype halfPeriod = format.sampleRate / 200;
        QByteArray input;
        for (qsizetype f = 0; f < frames; ++f) {
            const bool high = (f / halfPeriod) % 2 == 0;
            for (int c = 0; c < format.channelCount; ++c) {
                if (format.sample == Sample::Float32) {
                    const float v = high ? 1.5f : -1.5f;
                    input.append(reinterpret_cast<const char *>(&v), 4);
                } else {
                    const std::int16_t v = high ? 32767 : -32768;
                    input.append(reinterpret_cast<const char *>(&v), 2);
                }
            }
        }
        Pcm16Converter converter;
        const auto out = converter.convertToPCM16(format, input);
        QVERIFY(out);
        const auto s = samplesOf(*out);
        QVERIFY(clippedCount(s) > static_cast<int>(s.size()) / 4);
        int signChanges = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            signChanges += ((s[i - 1] < 0) != (s[i] < 0)) ? 1 : 0;
        QCOMPARE_LE(signChanges, 40);
    }

    void hundredMillisecondsOfStereoGiveAboutSixteenHundredFrames() {
        // The resampler works in blocks, so single buffers vary around 1600 frames; none is
        // lost and none is held back beyond the filter's delay.
        const PcmFormat format{48000, 2, Sample::Float32};
        Pcm16Converter converter;
        qsizetype total = 0;
        for (int i = 0; i < 20; ++i) {
            const auto out =
                converter.convertToPCM16(format, makeSine(format, 440, 0.3, 4800, i * 4800));
            QVERIFY(out);
            QCOMPARE_GE(out->size() / 2, 1000);
            QCOMPARE_LE(out->size() / 2, Pcm16Converter::outputCapacity(4800, 48000));
            total += out->size() / 2;
        }
        QCOMPARE_LE(total, 20 * 1600);
        QCOMPARE_GE(total, 20 * 1600 - 600);
        QCOMPARE(Pcm16Converter::outputCapacity(4800, 48000), 1600 + 1024);
    }

    void formatChangeStartsANewResampler() {
        Pcm16Converter converter;
        const PcmFormat at48{48000, 2, Sample::Float32};
        const PcmFormat at44{44100, 2, Sample::Int16};
        convertStream(converter, at48, 1000, 0.5, 0.5);
        QCOMPARE(converter.resamplersCreated(), 1u);
        // With the 48 kHz resampler still in place the tone would come out near 919 Hz.
        const QByteArray after = convertStream(converter, at44, 1000, 0.5, 0.6);
        QCOMPARE(converter.resamplersCreated(), 2u);
        QCOMPARE_LE(std::abs(frequencyOf(steadyPart(after), 16000) - 1000.0), 5.0);
        // The same format again keeps the resampler (and its state).
        convertStream(converter, at44, 1000, 0.5, 0.2, static_cast<qsizetype>(0.6 * 44100));
        QCOMPARE(converter.resamplersCreated(), 2u);
        converter.reset();
        convertStream(converter, at44, 1000, 0.5, 0.2);
        QCOMPARE(converter.resamplersCreated(), 3u);
    }

    void unusableInputYieldsNothing_data() {
        QTest::addColumn<PcmFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << PcmFormat{48000, 2, Sample::Float32} << QByteArray();
        QTest::newRow("less than a frame")
            << PcmFormat{48000, 2, Sample::Float32} << QByteArray(7, 'x');
        QTest::newRow("no rate") << PcmFormat{0, 2, Sample::Int16} << QByteArray(400, 0);
        QTest::newRow("no channels") << PcmFormat{48000, 0, Sample::Int16} << QByteArray(400, 0);
    }
    void unusableInputYieldsNothing() {
        QFETCH(PcmFormat, format);
        QFETCH(QByteArray, bytes);
        Pcm16Converter converter;
        QVERIFY(!converter.convertToPCM16(format, bytes));
    }

    void nonFiniteFloatsBecomeSilence() {
        const PcmFormat format{16000, 1, Sample::Float32};
        QByteArray bytes(4 * 3, Qt::Uninitialized);
        const float values[3] = {std::nanf(""), INFINITY, 0.25f};
        std::memcpy(bytes.data(), values, sizeof values);
        Pcm16Converter converter;
        const auto out = converter.convertToPCM16(format, bytes);
        QVERIFY(out);
        QCOMPARE(samplesOf(*out), (std::vector<std::int16_t>{0, 0, 8192}));
    }
};

QTEST_GUILESS_MAIN(TestPcm16Converter)
#include "tst_pcm16_converter.moc"
