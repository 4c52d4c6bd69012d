#include "audio_mixer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "samples are kept in host order");

namespace lexavo {

AudioMixer::AudioMixer(int periodFrames, int maxLagPeriods)
    : m_periodFrames(std::max(1, periodFrames))
    , m_maxLagPeriods(std::max(1, maxLagPeriods)) {}

void AudioMixer::clear() {
    for (auto &queue : m_queues) {
        queue.samples.clear();
        queue.head = 0;
    }
    m_ended = {};
}

void AudioMixer::endInput(Input input) {
    const auto q = static_cast<std::size_t>(input);
    m_ended[q] = true;
    m_queues[q].samples.clear();
    m_queues[q].head = 0;
}

QList<QByteArray> AudioMixer::push(Input input, QByteArrayView pcm16) {
    if (m_ended[static_cast<std::size_t>(input)])
        return {};
    auto &queue = m_queues[static_cast<std::size_t>(input)];
    const auto count = static_cast<std::size_t>(pcm16.size() / 2);
    const std::size_t at = queue.samples.size();
    queue.samples.resize(at + count);
    std::memcpy(queue.samples.data() + at, pcm16.data(), count * 2);

    QList<QByteArray> periods;
    const auto period = static_cast<std::size_t>(m_periodFrames);
    const auto lagLimit = period * static_cast<std::size_t>(m_maxLagPeriods);
    // An ended input never holds a period back.
    const auto covered = [this](std::size_t q) {
        return m_ended[q] ? SIZE_MAX : m_queues[q].size();
    };
    for (;;) {
        const std::size_t shorter = std::min(covered(0), covered(1));
        const std::size_t longer = std::max(m_queues[0].size(), m_queues[1].size());
        if (shorter >= period || longer >= lagLimit)
            periods.append(mixPeriod());
        else
            break;
    }
    return periods;
}

QByteArray AudioMixer::mixPeriod() {
    const auto period = static_cast<std::size_t>(m_periodFrames);
    std::array<const std::int16_t *, 2> from{};
    std::array<std::size_t, 2> available{};
    for (std::size_t q = 0; q < 2; ++q) {
        available[q] = std::min(period, m_queues[q].size());
        from[q] = m_queues[q].samples.data() + m_queues[q].head;
    }
    QByteArray out(m_periodFrames * 2, Qt::Uninitialized);
    char *bytes = out.data();
    for (std::size_t i = 0; i < period; ++i) {
        const int sum = (i < available[0] ? from[0][i] : 0) + (i < available[1] ? from[1][i] : 0);
        const auto value = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        std::memcpy(bytes + 2 * i, &value, 2);
    }
    for (std::size_t q = 0; q < 2; ++q) {
        Queue &queue = m_queues[q];
        queue.head += available[q];
        // Reclaim the consumed front once it outweighs what is still queued.
        if (queue.head > queue.size()) {
            queue.samples.erase(queue.samples.begin(),
                                queue.samples.begin() + static_cast<std::ptrdiff_t>(queue.head));
            queue.head = 0;
        }
    }
    return out;
}

} // namespace lexavo
