#include "domain/level_meter.h"
#include "listening_backend.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/audio/audio_mixer.h"
#include "transport/audio/pcm16_converter.h"
#include "transport/websocket_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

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

// The level meter's share of one 100 ms buffer of 16 kHz mono, as every buffer of a session.
void BM_LevelMeter100ms(benchmark::State &state) {
    const QByteArray buffer = speechLikeBuffer({16000, 1, PcmFormat::Sample::Int16}, 1600);
    LevelMeter meter;
    for (auto _ : state) {
        meter.add(buffer);
        benchmark::DoNotOptimize(meter);
    }
}
BENCHMARK(BM_LevelMeter100ms)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

namespace {

// Hands the socket client's callbacks to the benchmark, which then plays the capture thread.
struct HeldCapture : AudioCapture {
    void stop() override {}
};

// From a buffer's arrival in the capture callback (on a capture thread) to its binary frame
// arriving at a loopback backend: conversion on the capture thread, the uplink's lock, the hop
// to the socket's thread, the send and the loopback transit. The frame leaves the client's socket
// before that, so this is an upper bound of capture-to-send.
// Argument: whether the level meter measures on the way (as during a session) or is off.
void BM_CaptureToSendLatency(benchmark::State &state) {
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::time_point::rep> arrivedAt{0};
    std::atomic<int> framesArrived{0};
    testing::ListeningBackend backend([&](int, QByteArrayView, server::RecogniserSink &) {
        arrivedAt = Clock::now().time_since_epoch().count();
        ++framesArrived;
    });
    // The capture's side converts, as every capture the app starts does.
    Pcm16Converter converter;
    AudioCallbacks callbacks;
    WebSocketService service(backend.url(), Timing{},
                             [&](AudioSource, const AudioDeviceChoice &, AudioCallbacks given) {
                                 callbacks = convertingCallbacks(std::move(given), converter);
                                 return std::make_unique<HeldCapture>();
                             });
    service.levelMeter().setEnabled(state.range(0) != 0);
    service.start(WebSocketConfig{}, AudioSource::System, [](const TextCallback &done) {
        done(TextResult::success(testing::ListeningBackend::acceptedToken));
    });
    QDeadlineTimer deadline(5000);
    while (!callbacks.buffer && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!callbacks.buffer) {
        state.SkipWithError("the socket client never started audio");
        return;
    }

    const PcmFormat format{48000, 2, PcmFormat::Sample::Float32};
    const QByteArray buffer = speechLikeBuffer(format, 4800);
    std::vector<double> micros;
    for (auto _ : state) {
        const int before = framesArrived;
        Clock::time_point sentAt;
        std::thread capture([&] {
            sentAt = Clock::now();
            callbacks.buffer(format, buffer);
        });
        while (framesArrived == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        capture.join();
        const auto arrived = Clock::time_point(Clock::duration(arrivedAt.load()));
        const double seconds = std::chrono::duration<double>(arrived - sentAt).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    service.stop();
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_CaptureToSendLatency)
    ->ArgName("meter")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

// From the start of a capture to its first buffer, against the PulseAudio server the audio
// tests start (`ctest -R audio_pulse_start`, then run with its PULSE_SERVER); skipped without
// one. The no-audio watchdog must not speak before a healthy capture delivers.
static void BM_CaptureFirstBuffer(benchmark::State &state) {
    const auto source = static_cast<AudioSource>(state.range(0));
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        state.SkipWithError("needs PULSE_SERVER of a running PulseAudio server");
        return;
    }
    const AudioCaptureStarter starter = makeAudioCaptureStarter();
    for (auto _ : state) {
        std::atomic<bool> delivered = false;
        AudioCallbacks callbacks;
        callbacks.buffer = [&delivered](const PcmFormat &, QByteArrayView) { delivered = true; };
        const auto started = std::chrono::steady_clock::now();
        std::unique_ptr<AudioCapture> capture = starter(source, {}, std::move(callbacks));
        QDeadlineTimer deadline(10000);
        while (!delivered && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (capture)
            capture->stop();
        if (!delivered) {
            state.SkipWithError("no buffer within 10 s");
            return;
        }
    }
}
BENCHMARK(BM_CaptureFirstBuffer)
    ->Arg(int(AudioSource::Mic))
    ->Arg(int(AudioSource::System))
    ->Arg(int(AudioSource::Both))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
