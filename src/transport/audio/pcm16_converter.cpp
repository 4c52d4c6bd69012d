#include "pcm16_converter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <soxr.h>

namespace lexavo {

namespace {

template<typename T> T readSample(const char *at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

float sampleAt(const char *at, PcmFormat::Sample sample) {
    switch (sample) {
    case PcmFormat::Sample::Int16:
        return static_cast<float>(readSample<std::int16_t>(at)) / 32768.0f;
    case PcmFormat::Sample::Int32:
        return static_cast<float>(static_cast<double>(readSample<std::int32_t>(at)) / 2147483648.0);
    case PcmFormat::Sample::Float32:
        return readSample<float>(at);
    }
    return 0.0f;
}

// Averaging keeps a signal present on every channel at its level; a louder sum would clip.
void downmix(const PcmFormat &format, const char *data, qsizetype frames, std::vector<float> &out) {
    const int channels = format.channelCount;
    const int width = format.bytesPerFrame() / channels;
    out.resize(static_cast<std::size_t>(frames));
    const float scale = 1.0f / static_cast<float>(channels);
    for (qsizetype f = 0; f < frames; ++f) {
        const char *frame = data + f * format.bytesPerFrame();
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += sampleAt(frame + c * width, format.sample);
        out[static_cast<std::size_t>(f)] = std::isfinite(sum) ? sum * scale : 0.0f;
    }
}

std::int16_t toInt16(float value) {
    const float scaled = std::nearbyint(value * 32768.0f);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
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
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    for (std::size_t i = 0; i < produced; ++i) {
        const auto value = static_cast<std::uint16_t>(toInt16(samples[i]));
        out[2 * i] = static_cast<unsigned char>(value & 0xFF);
        out[2 * i + 1] = static_cast<unsigned char>(value >> 8);
    }
    return result;
}

} // namespace lexavo
