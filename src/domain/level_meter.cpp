#include "level_meter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lexavo {

namespace {

std::uint64_t pack(AudioLevel level) {
    return (std::uint64_t(std::bit_cast<std::uint32_t>(level.peak)) << 32) |
           std::bit_cast<std::uint32_t>(level.rms);
}

AudioLevel unpack(std::uint64_t bits) {
    return {std::bit_cast<float>(std::uint32_t(bits >> 32)),
            std::bit_cast<float>(std::uint32_t(bits & 0xffffffffu))};
}

} // namespace

double AudioLevel::toDb(float linear) {
    if (!(linear > 0))
        return floorDb;
    return std::max(floorDb, 20 * std::log10(double(linear)));
}

void LevelMeter::add(QByteArrayView pcm16) {
    if (!isEnabled())
        return;
    const auto *bytes = reinterpret_cast<const unsigned char *>(pcm16.data());
    const qsizetype samples = pcm16.size() / 2;
    qsizetype at = 0;
    while (at < samples) {
        const qsizetype run = std::min<qsizetype>(samples - at, windowFrames - m_filled);
        int peak = m_peak;
        std::int64_t sum = 0;
        for (qsizetype i = at; i < at + run; ++i) {
            // Little-endian on the wire whatever the host; compilers turn this into one load.
            const int s = std::int16_t(std::uint16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
            peak = std::max(peak, s < 0 ? -s : s);
            sum += s * s;
        }
        m_peak = peak;
        m_sumOfSquares += sum;
        m_filled += int(run);
        at += run;
        if (m_filled == windowFrames)
            finishWindow();
    }
}

void LevelMeter::restartWindow() {
    m_filled = 0;
    m_peak = 0;
    m_sumOfSquares = 0;
}

void LevelMeter::finishWindow() {
    const AudioLevel level{float(m_peak) / 32768.0f,
                           float(std::sqrt(double(m_sumOfSquares) / windowFrames) / 32768.0)};
    const std::uint64_t index = m_written.load(std::memory_order_relaxed);
    m_ring[index % ringSize].store(pack(level), std::memory_order_relaxed);
    m_written.store(index + 1, std::memory_order_release);
    restartWindow();
}

void LevelMeter::skipToNow() {
    m_read = m_written.load(std::memory_order_acquire);
}

QList<AudioLevel> LevelMeter::takeNew() {
    const std::uint64_t written = m_written.load(std::memory_order_acquire);
    // Keep a slot of margin: the writer may be filling the oldest slot the ring still holds.
    const std::uint64_t oldest = written > ringSize - 1 ? written - (ringSize - 1) : 0;
    std::uint64_t from = std::max(m_read, oldest);
    QList<AudioLevel> levels;
    levels.reserve(qsizetype(written - from));
    for (std::uint64_t i = from; i < written; ++i)
        levels.append(unpack(m_ring[i % ringSize].load(std::memory_order_relaxed)));
    // A writer that lapped the ring while we read has overwritten the first ones: drop them.
    const std::uint64_t after = m_written.load(std::memory_order_acquire);
    if (after > ringSize - 1 && after - (ringSize - 1) > from)
        levels.remove(0,
                      std::min<qsizetype>(levels.size(), qsizetype(after - (ringSize - 1) - from)));
    m_read = written;
    return levels;
}

} // namespace lexavo
