#pragma once

#include <QByteArrayView>
#include <QList>
#include <array>
#include <atomic>
#include <cstdint>

namespace lexavo {

/// The loudness of a stretch of audio, as fractions of full scale (0 silent, 1 full scale).
struct AudioLevel {
    float peak = 0;
    float rms = 0;

    /// Decibels relative to full scale; silence reads as `floorDb`.
    static double toDb(float linear);
    static constexpr double floorDb = -100;
    bool operator==(const AudioLevel &) const = default;
};

/// Peak and RMS of captured 16 kHz mono 16-bit audio, in 50 ms windows. The capture thread
/// measures the buffers it delivers anyway and never waits: each finished window goes into a
/// small ring of atomics that the main thread reads at its own pace. One writer at a time (the
/// capture of the moment) and one reader.
class LevelMeter {
public:
    static constexpr int sampleRate = 16000;
    static constexpr int windowFrames = sampleRate / 20;

    /// Measures little-endian 16-bit samples; a window may span several calls. Writer only.
    /// Does nothing while the meter is off.
    void add(QByteArrayView pcm16);
    /// On while something shows the level; off, measuring costs one atomic load per buffer.
    /// Any thread.
    void setEnabled(bool enabled) { m_isEnabled.store(enabled, std::memory_order_relaxed); }
    bool isEnabled() const { return m_isEnabled.load(std::memory_order_relaxed); }
    /// Starts the next window afresh, so the tail of one capture never blends with the next.
    /// Writer only (or while no capture runs).
    void restartWindow();

    /// The windows finished since the last call, oldest first; when the reader fell behind, only
    /// the newest that the ring still holds. Reader only.
    QList<AudioLevel> takeNew();
    /// Forgets the windows not read yet. Reader only.
    void skipToNow();

private:
    static constexpr std::size_t ringSize = 16;
    void finishWindow();

    std::atomic_bool m_isEnabled{true};

    // Writer's state.
    int m_filled = 0;
    int m_peak = 0;
    std::int64_t m_sumOfSquares = 0;

    std::array<std::atomic<std::uint64_t>, ringSize> m_ring{};
    std::atomic<std::uint64_t> m_written{0};

    // Reader's state.
    std::uint64_t m_read = 0;
};

} // namespace lexavo
