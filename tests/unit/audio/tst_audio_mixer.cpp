#include "signal_analysis.h"
#include "transport/audio/audio_mixer.h"

#include <QTest>

using namespace lexavo;
using namespace lexavo::testing;
using Input = AudioMixer::Input;

class TestAudioMixer : public QObject {
    Q_OBJECT

    static QByteArray constant(qsizetype frames, std::int16_t value) {
        QByteArray out;
        for (qsizetype i = 0; i < frames; ++i)
            out.append(reinterpret_cast<const char *>(&value), 2);
        return out;
    }

private slots:
    void sumsAlignedPeriodsWithClipping_data() {
        QTest::addColumn<int>("microphone");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("mixed");
        QTest::newRow("plain sum") << 1000 << -300 << 700;
        QTest::newRow("clips high") << 30000 << 10000 << 32767;
        QTest::newRow("clips low") << -30000 << -10000 << -32768;
    }
    void sumsAlignedPeriodsWithClipping() {
        QFETCH(int, microphone);
        QFETCH(int, system);
        QFETCH(int, mixed);
        AudioMixer mixer(1600);
        QVERIFY(mixer.push(Input::Microphone, constant(1600, std::int16_t(microphone))).isEmpty());
        const auto periods = mixer.push(Input::System, constant(1600, std::int16_t(system)));
        QCOMPARE(periods.size(), 1);
        const auto s = samplesOf(periods.first());
        QCOMPARE(s.size(), 1600u);
        QCOMPARE(s.front(), mixed);
        QCOMPARE(s.back(), mixed);
    }

    void twoTonesArriveInUnevenPiecesAndBothSurvive() {
        const PcmFormat format{16000, 1, PcmFormat::Sample::Int16};
        AudioMixer mixer(1600);
        QByteArray out;
        // The microphone delivers 1470-frame pieces (44.1 kHz converted), the system 1600.
        qsizetype mic = 0, sys = 0;
        while (mic < 16000 || sys < 16000) {
            if (mic <= sys) {
                for (const auto &p :
                     mixer.push(Input::Microphone, makeSine(format, 440, 0.3, 1470, mic)))
                    out += p;
                mic += 1470;
            } else {
                for (const auto &p :
                     mixer.push(Input::System, makeSine(format, 1500, 0.3, 1600, sys)))
                    out += p;
                sys += 1600;
            }
        }
        QCOMPARE(out.size() % 3200, 0);
        const auto s = samplesOf(out);
        QCOMPARE_GT(s.size(), 14000u);
        QCOMPARE_GT(toneAmplitude(s, 440, 16000), 0.25);
        QCOMPARE_GT(toneAmplitude(s, 1500, 16000), 0.25);
        QCOMPARE(clippedCount(s), 0);
    }

    void aStalledSourceDoesNotHoldTheOtherBack() {
        AudioMixer mixer(1600, 3);
        QList<QByteArray> periods;
        for (int i = 0; i < 2; ++i)
            periods += mixer.push(Input::System, constant(1600, 500));
        QVERIFY(periods.isEmpty()); // waiting for the microphone, within the allowed lag
        periods += mixer.push(Input::System, constant(1600, 500));
        QCOMPARE(periods.size(), 1);
        QCOMPARE(samplesOf(periods.first()).front(), 500);
        // The late microphone then mixes into what is still queued.
        periods = mixer.push(Input::Microphone, constant(1600, 100));
        QCOMPARE(periods.size(), 1);
        QCOMPARE(samplesOf(periods.first()).front(), 600);
    }

    // A source that failed is silence from then on: the other is mixed as it arrives, without
    // the lag wait; what the failed one had queued is dropped, and a new start waits for both.
    void anEndedInputIsSilenceAndNeverWaitedFor() {
        AudioMixer mixer(1600, 3);
        QVERIFY(mixer.push(Input::Microphone, constant(800, 100)).isEmpty());
        mixer.endInput(Input::Microphone);
        QVERIFY(mixer.push(Input::Microphone, constant(1600, 100)).isEmpty()); // ignored
        const auto periods = mixer.push(Input::System, constant(1600, 500));
        QCOMPARE(periods.size(), 1);
        const auto s = samplesOf(periods.first());
        QCOMPARE(s.front(), 500);
        QCOMPARE(s.back(), 500);

        mixer.clear();
        QVERIFY(mixer.push(Input::System, constant(1600, 500)).isEmpty());
        QCOMPARE(mixer.push(Input::Microphone, constant(1600, 100)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAudioMixer)
#include "tst_audio_mixer.moc"
