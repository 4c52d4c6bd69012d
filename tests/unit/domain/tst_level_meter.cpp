#include "domain/level_meter.h"

#include <QTest>
#include <atomic>
#include <cmath>
#include <thread>

using namespace lexavo;

Q_DECLARE_METATYPE(std::function<double(int)>)

namespace {

QByteArray pcm16(int samples, const std::function<double(int)> &signal) {
    QByteArray bytes(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v =
            std::int16_t(std::lround(std::clamp(signal(i), -1.0, 32767.0 / 32768) * 32768));
        bytes[2 * i] = char(v & 0xff);
        bytes[2 * i + 1] = char((v >> 8) & 0xff);
    }
    return bytes;
}

double sine(int i, double amplitude) {
    return amplitude * std::sin(2 * M_PI * 1000 * i / LevelMeter::sampleRate);
}

} // namespace

class TestLevelMeter : public QObject {
    Q_OBJECT
private slots:
    void measuresPeakAndRms_data() {
        QTest::addColumn<std::function<double(int)>>("signal");
        QTest::addColumn<double>("peakDb");
        QTest::addColumn<double>("rmsDb");
        QTest::newRow("full-scale sine")
            << std::function<double(int)>([](int i) { return sine(i, 1.0); }) << 0.0 << -3.01;
        QTest::newRow("quiet sine")
            << std::function<double(int)>([](int i) { return sine(i, 0.01); }) << -40.0 << -43.01;
        QTest::newRow("negative full scale counts as full scale")
            << std::function<double(int)>([](int i) { return i == 10 ? -1.0 : 0.0; }) << 0.0
            << -29.03;
        QTest::newRow("half-scale square")
            << std::function<double(int)>([](int i) { return (i / 8) % 2 ? 0.5 : -0.5; }) << -6.02
            << -6.02;
        QTest::newRow("digital silence") << std::function<double(int)>([](int) { return 0.0; })
                                         << AudioLevel::floorDb << AudioLevel::floorDb;
    }
    void measuresPeakAndRms() {
        QFETCH(std::function<double(int)>, signal);
        QFETCH(double, peakDb);
        QFETCH(double, rmsDb);
        LevelMeter meter;
        meter.add(pcm16(LevelMeter::windowFrames, signal));
        const QList<AudioLevel> levels = meter.takeNew();
        QCOMPARE(levels.size(), 1);
        QVERIFY2(std::abs(AudioLevel::toDb(levels[0].peak) - peakDb) < 0.1,
                 qPrintable(QString::number(AudioLevel::toDb(levels[0].peak))));
        QVERIFY2(std::abs(AudioLevel::toDb(levels[0].rms) - rmsDb) < 0.1,
                 qPrintable(QString::number(AudioLevel::toDb(levels[0].rms))));
    }

    // Buffers rarely end on a window's edge: a window spans them, and a sound lands in the
    // window it was in, not the one its buffer started in.
    void windowsSpanBuffers() {
        LevelMeter meter;
        const QByteArray audio = pcm16(3 * LevelMeter::windowFrames, [](int i) {
            return i >= 2 * LevelMeter::windowFrames ? sine(i, 0.5) : 0.0;
        });
        for (qsizetype at = 0; at < audio.size(); at += 2 * 333)
            meter.add(
                QByteArrayView(audio).sliced(at, std::min<qsizetype>(2 * 333, audio.size() - at)));
        const QList<AudioLevel> levels = meter.takeNew();
        QCOMPARE(levels.size(), 3);
        QCOMPARE(levels[0].peak, 0.0f);
        QCOMPARE(levels[1].peak, 0.0f);
        QVERIFY(std::abs(AudioLevel::toDb(levels[2].peak) + 6.02) < 0.1);
        QVERIFY(meter.takeNew().isEmpty()); // each window is read once

        // A partial window left by one capture does not blend into the next one's first.
        meter.add(pcm16(LevelMeter::windowFrames / 2, [](int i) { return sine(i, 1.0); }));
        meter.restartWindow();
        meter.add(pcm16(LevelMeter::windowFrames, [](int) { return 0.0; }));
        QCOMPARE(meter.takeNew(), QList<AudioLevel>{AudioLevel{}});
    }

    // A reader that fell behind gets the newest windows the ring holds, in order.
    void aLateReaderGetsTheNewest() {
        LevelMeter meter;
        for (int w = 1; w <= 40; ++w)
            meter.add(pcm16(LevelMeter::windowFrames, [w](int) { return w / 64.0; }));
        const QList<AudioLevel> levels = meter.takeNew();
        QVERIFY(!levels.isEmpty() && levels.size() < 16);
        for (qsizetype i = 0; i < levels.size(); ++i)
            QCOMPARE(levels[i].peak, float(40 - levels.size() + 1 + i) / 64.0f);
        meter.add(pcm16(LevelMeter::windowFrames, [](int) { return 0.0; }));
        meter.skipToNow();
        QVERIFY(meter.takeNew().isEmpty());
    }

    // The capture thread writes while the main thread reads: every level read is one that was
    // written whole, in the order written.
    void readsWhileWritingAreNeverTorn() {
        LevelMeter meter;
        std::atomic_bool done{false};
        const QByteArray loud =
            pcm16(LevelMeter::windowFrames, [](int i) { return i ? 0.0 : 0.5; });
        const QByteArray quiet =
            pcm16(LevelMeter::windowFrames, [](int i) { return i ? 0.0 : 0.25; });
        std::thread writer([&] {
            for (int w = 0; w < 20000; ++w)
                meter.add(w % 2 ? loud : quiet);
            done = true;
        });
        int read = 0;
        while (!done || read == 0) {
            for (const AudioLevel &level : meter.takeNew()) {
                QVERIFY(level.peak == 0.5f || level.peak == 0.25f);
                QVERIFY(std::abs(level.rms -
                                 level.peak / std::sqrt(float(LevelMeter::windowFrames))) < 1e-5f);
                ++read;
            }
        }
        writer.join();
        QVERIFY(read > 0);
    }
};

QTEST_GUILESS_MAIN(TestLevelMeter)
#include "tst_level_meter.moc"
