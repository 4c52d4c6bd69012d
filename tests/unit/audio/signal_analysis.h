#pragma once

// Measurements on 16-bit mono PCM shared by the audio tests: tone synthesis in any capture
// layout, frequency by interpolated zero crossings, level in dB, tone strength by Goertzel.

#include "transport/audio/audio_seam.h"

#include <QByteArray>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lexavo::testing {

inline std::vector<std::int16_t> samplesOf(const QByteArray &pcm16) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(pcm16.size() / 2));
    std::memcpy(samples.data(), pcm16.constData(), samples.size() * 2);
    return samples;
}

/// `frames` frames of a sine (amplitude relative to full scale) in the given layout, starting
/// at frame `startFrame` so consecutive buffers continue one signal.
inline QByteArray makeSine(const PcmFormat &format, double frequency, double amplitude,
                           qsizetype frames, qsizetype startFrame = 0) {
    QByteArray out(frames * format.bytesPerFrame(), Qt::Uninitialized);
    char *at = out.data();
    for (qsizetype f = 0; f < frames; ++f) {
        const double value =
            amplitude * std::sin(2 * M_PI * frequency * static_cast<double>(startFrame + f) /
                                 format.sampleRate);
        for (int c = 0; c < format.channelCount; ++c) {
            switch (format.sample) {
            case PcmFormat::Sample::Int16: {
                const auto s = static_cast<std::int16_t>(std::lround(value * 32767));
                std::memcpy(at, &s, 2);
                at += 2;
                break;
            }
            case PcmFormat::Sample::Int32: {
                const auto s = static_cast<std::int32_t>(std::llround(value * 2147483647.0));
                std::memcpy(at, &s, 4);
                at += 4;
                break;
            }
            case PcmFormat::Sample::Float32: {
                const auto s = static_cast<float>(value);
                std::memcpy(at, &s, 4);
                at += 4;
                break;
            }
            }
        }
    }
    return out;
}

/// Frequency from the span between the first and last rising zero crossing (interpolated).
inline double frequencyOf(const std::vector<std::int16_t> &s, int rate) {
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            const double at = static_cast<double>(i - 1) +
                              static_cast<double>(-s[i - 1]) / static_cast<double>(s[i] - s[i - 1]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0.0 : (crossings - 1) * rate / (last - first);
}

/// RMS level in dB relative to a full-scale sine.
inline double levelDb(const std::vector<std::int16_t> &s) {
    double sum = 0;
    for (auto v : s)
        sum += double(v) * v;
    const double rms = std::sqrt(sum / std::max<std::size_t>(1, s.size()));
    return 20 * std::log10(std::max(rms, 1e-9) / (32767.0 / std::sqrt(2.0)));
}

/// Amplitude (relative to full scale) of one frequency, by the Goertzel algorithm.
inline double toneAmplitude(const std::vector<std::int16_t> &s, double frequency, int rate) {
    const double w = 2 * M_PI * frequency / rate;
    const double coeff = 2 * std::cos(w);
    double q1 = 0, q2 = 0;
    for (auto v : s) {
        const double q0 = coeff * q1 - q2 + v / 32768.0;
        q2 = q1;
        q1 = q0;
    }
    const double power = q1 * q1 + q2 * q2 - coeff * q1 * q2;
    return 2 * std::sqrt(std::max(power, 0.0)) / std::max<std::size_t>(1, s.size());
}

/// How many 100 ms windows of 16 kHz samples hold both tones at `amplitude` or more.
inline int windowsWithBoth(const std::vector<std::int16_t> &s, double first, double second,
                           double amplitude) {
    int count = 0;
    for (std::size_t at = 0; at + 1600 <= s.size(); at += 1600) {
        const std::vector<std::int16_t> w(s.begin() + std::ptrdiff_t(at),
                                          s.begin() + std::ptrdiff_t(at + 1600));
        count += toneAmplitude(w, first, 16000) > amplitude &&
                         toneAmplitude(w, second, 16000) > amplitude
                     ? 1
                     : 0;
    }
    return count;
}

inline int clippedCount(const std::vector<std::int16_t> &s) {
    int n = 0;
    for (auto v : s)
        n += (v == 32767 || v == -32768) ? 1 : 0;
    return n;
}

} // namespace lexavo::testing
