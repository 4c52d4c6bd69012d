#include "pcm16_converter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <soxr.h>

namespace lexavo {

namespace {

static_assert(std::endian::native == std::endian::little, "samples are written in host order");

template<typename T> float load(const char *at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return static_cast<float>(value);
}

// NaN and infinities become silence: one bad sample must not poison the filter's state.
float finite(float value) {
    return std::fabs(value) <= std::numeric_limits<float>::max() ? value : 0.0f;
}

// Averaging keeps a signal present on every channel at its level; a louder sum would clip.
template<typename T>
void downmixAs(const char *data, qsizetype frames, int channels, float scale, float *out) {
    constexpr qsizetype width = sizeof(T);
    const qsizetype stride = width * channels;
    if (channels == 1) {
        for (qsizetype f = 0; f < frames; ++f)
            out[f] = finite(load<T>(data + f * stride) * scale);
    } else if (channels == 2) {
        for (qsizetype f = 0; f < frames; ++f)
            out[f] = finite((load<T>(data + f * stride) + load<T>(data + f * stride + width)) *
                            (0.5f * scale));
    } else {
        const float average = scale / static_cast<float>(channels);
        for (qsizetype f = 0; f < frames; ++f) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c)
                sum += load<T>(data + f * stride + c * width);
            out[f] = finite(sum * average);
        }
    }
}

void downmix(const PcmFormat &format, const char *data, qsizetype frames, std::vector<float> &out) {
    out.resize(static_cast<std::size_t>(frames));
    switch (format.sample) {
    case PcmFormat::Sample::Int16:
        downmixAs<std::int16_t>(data, frames, format.channelCount, 1.0f / 32768.0f, out.data());
        break;
    case PcmFormat::Sample::Int32:
        downmixAs<std::int32_t>(data, frames, format.channelCount, 1.0f / 2147483648.0f,
                                out.data());
        break;
    case PcmFormat::Sample::Float32:
        downmixAs<float>(data, frames, format.channelCount, 1.0f, out.data());
        break;
    }
}

// Rounds half away from zero after saturating, so overshoot clips instead of wrapping. Plain
// min/max (no branches) lets the loop over a buffer vectorise.
void toInt16(const float *in, std::size_t count, std::int16_t *out) {
    for (std::size_t i = 0; i < count; ++i) {
        const float scaled = std::min(std::max(in[i] * 32768.0f, -32768.0f), 32767.0f);
        out[i] = static_cast<std::int16_t>(static_cast<int>(scaled + std::copysign(0.5f, scaled)));
    }
}

} // namespace

struct Pcm16Converter::Resampler {
    soxr_t handle = nullptr;
    ~Resampler() { soxr_delete(handle); }
};

Pcm16Converter::Pcm16Converter() = default;
Pcm16Converter::~Pcm16Converter() = default;

qsizetype Pcm16Converter::outputCapacity(qsizetype frames, int rate) {
    return static_cast<qsizetype>(static_cast<std::int64_t>(frames) * targetRate / rate) + 1024;
}

void Pcm16Converter::reset() {
    m_inputFormat.reset();
    m_resampler.reset();
}

bool Pcm16Converter::prepareFor(const PcmFormat &format) {
    if (m_inputFormat == format)
        return m_resampler || format.sampleRate == targetRate;
    m_inputFormat = format;
    m_resampler.reset();
    if (format.sampleRate == targetRate)
        return true; // nothing to resample: samples pass straight to scaling
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    soxr_t handle = soxr_create(format.sampleRate, targetRate, 1, &error, &io, &quality, &runtime);
    if (error || !handle) {
        soxr_delete(handle);
        return false;
    }
    m_resampler = std::make_unique<Resampler>();
    m_resampler->handle = handle;
    ++m_resamplersCreated;
    return true;
}

std::optional<QByteArray> Pcm16Converter::convertToPCM16(const PcmFormat &format,
                                                         QByteArrayView bytes) {
    if (!format.isValid())
        return std::nullopt;
    const qsizetype frames = bytes.size() / format.bytesPerFrame();
    if (frames == 0)
        return std::nullopt;
    if (!prepareFor(format))
        return std::nullopt;

    downmix(format, bytes.data(), frames, m_mono);
    const float *samples = m_mono.data();
    std::size_t produced = m_mono.size();
    if (m_resampler) {
        m_resampled.resize(static_cast<std::size_t>(outputCapacity(frames, format.sampleRate)));
        std::size_t consumed = 0;
        produced = 0;
        // No flush at the end: the filter's tail belongs to the next buffer of the stream.
        while (consumed < m_mono.size() && produced < m_resampled.size()) {
            std::size_t in = 0;
            std::size_t out = 0;
            const soxr_error_t error = soxr_process(
                m_resampler->handle, m_mono.data() + consumed, m_mono.size() - consumed, &in,
                m_resampled.data() + produced, m_resampled.size() - produced, &out);
            if (error)
                return std::nullopt;
            consumed += in;
            produced += out;
            if (in == 0 && out == 0)
                break;
        }
        samples = m_resampled.data();
    }
    if (produced == 0)
        return std::nullopt;

    QByteArray result(static_cast<qsizetype>(produced * 2), Qt::Uninitialized);
    m_pcm16.resize(produced);
    toInt16(samples, produced, m_pcm16.data());
    std::memcpy(result.data(), m_pcm16.data(), produced * 2);
    return result;
}

} // namespace lexavo
