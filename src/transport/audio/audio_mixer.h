#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <cstdint>
#include <vector>

namespace lexavo {

/// Sums two 16 kHz mono signed 16-bit streams into one, period by period. Each input is queued
/// as it arrives; a period is mixed once both inputs cover it, so the two stay aligned to their
/// arrival. An input that falls more than `maxLagPeriods` behind (stalled, or not started yet)
/// is treated as silence for the periods the other already holds, so one source never holds the
/// other back. An input that has ended (its source failed) is silence from then on, and the
/// other is mixed as it arrives.
class AudioMixer {
public:
    enum class Input { Microphone = 0, System = 1 };

    explicit AudioMixer(int periodFrames = 1600, int maxLagPeriods = 3);

    /// Queues little-endian samples of one input; returns the periods now complete, in order.
    QList<QByteArray> push(Input input, QByteArrayView pcm16);
    /// The input delivers no more: its queued samples are dropped and it is never waited for.
    void endInput(Input input);
    /// Empties both queues and makes both inputs live again.
    void clear();

    int periodFrames() const { return m_periodFrames; }

private:
    struct Queue {
        std::vector<std::int16_t> samples;
        std::size_t head = 0;
        std::size_t size() const { return samples.size() - head; }
    };

    QByteArray mixPeriod();

    int m_periodFrames;
    int m_maxLagPeriods;
    std::array<Queue, 2> m_queues;
    std::array<bool, 2> m_ended{};
};

} // namespace lexavo
