#include "transport/audio/audio_mixer.h"
#include "transport/audio/pcm16_converter.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

using namespace lexavo;

namespace {

QByteArray speechLikeBuffer(const PcmFormat &format, qsizetype frames) {
    QByteArray out(frames * format.bytesPerFrame(), Qt::Uninitialized);
    char *at = out.data();
    for (qsizetype f = 0; f < frames; ++f) {
        const double t = double(f) / format.sampleRate;
        const double v = 0.3 * std::sin(2 * M_PI * 220 * t) + 0.1 * std::sin(2 * M_PI * 1870 * t);
        for (int c = 0; c < format.channelCount; ++c) {
            if (format.sample == PcmFormat::Sample::Float32) {
                const auto s = float(v);
                std::memcpy(at, &s, 4);
                at += 4;
            } else {
                const auto s = std::int16_t(v * 32767);
                std::memcpy(at, &s, 2);
                at += 2;
            }
        }
    }
    return out;
}

// One 100 ms capture buffer through the streaming converter, as every buffer of a session.
void convertBuffer(benchmark::State &state, PcmFormat format) {
    const qsizetype frames = format.sampleRate / 10;
    const QByteArray buffer = speechLikeBuffer(format, frames);
    Pcm16Converter converter;
    for (auto _ : state) {
        auto out = converter.convertToPCM16(format, buffer);
        benchmark::DoNotOptimize(out);
    }
    state.counters["realtime_x"] =
        benchmark::Counter(double(state.iterations()) * 0.1, benchmark::Counter::kIsRate);
}

void BM_ConvertBuffer48kStereoFloat(benchmark::State &state) {
    convertBuffer(state, {48000, 2, PcmFormat::Sample::Float32});
}
BENCHMARK(BM_ConvertBuffer48kStereoFloat)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ConvertBuffer44k1StereoInt16(benchmark::State &state) {
    convertBuffer(state, {44100, 2, PcmFormat::Sample::Int16});
}
BENCHMARK(BM_ConvertBuffer44k1StereoInt16)->Repetitions(5)->ReportAggregatesOnly(true);

// One 100 ms mixing period of `both`: each source hands in its converted piece, one mixed
// chunk comes out.
void BM_MixPeriod(benchmark::State &state) {
    const PcmFormat mono{16000, 1, PcmFormat::Sample::Int16};
    const QByteArray microphone = speechLikeBuffer(mono, 1600);
    const QByteArray system = speechLikeBuffer(mono, 1600);
    AudioMixer mixer(1600);
    for (auto _ : state) {
        mixer.push(AudioMixer::Input::Microphone, microphone);
        auto periods = mixer.push(AudioMixer::Input::System, system);
        benchmark::DoNotOptimize(periods);
    }
}
BENCHMARK(BM_MixPeriod)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
