#pragma once

#include "transport/audio/audio_seam.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lexavo {

/// Turns captured PCM of any layout into 16 kHz mono signed 16-bit little-endian samples,
/// keeping the resampler's state between buffers of one stream.
class Pcm16Converter {
public:
    static constexpr int targetRate = 16000;
    static constexpr PcmFormat targetFormat{targetRate, 1, PcmFormat::Sample::Int16};

    Pcm16Converter();
    ~Pcm16Converter();
    Pcm16Converter(const Pcm16Converter &) = delete;
    Pcm16Converter &operator=(const Pcm16Converter &) = delete;

    /// Nothing when the buffer holds no whole frame, the format is unusable or the resampler
    /// has nothing to give yet; a trailing partial frame is ignored.
    std::optional<QByteArray> convertToPCM16(const PcmFormat &format, QByteArrayView bytes);

    /// Forgets the input format and the resampler's state (a new stream starts).
    void reset();

    /// Resamplers made since construction: a new one for every change of input format.
    std::uint64_t resamplersCreated() const { return m_resamplersCreated; }

    /// Frames of room the output of one buffer of `frames` input frames at `rate` gets.
    static qsizetype outputCapacity(qsizetype frames, int rate);

private:
    struct Resampler;

    bool prepareFor(const PcmFormat &format);

    std::optional<PcmFormat> m_inputFormat;
    std::unique_ptr<Resampler> m_resampler;
    std::vector<float> m_mono;
    std::vector<float> m_resampled;
    std::vector<std::int16_t> m_pcm16;
    std::uint64_t m_resamplersCreated = 0;
};

} // namespace lexavo
