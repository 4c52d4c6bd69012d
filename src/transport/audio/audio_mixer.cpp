#include "audio_mixer.h"

#include <algorithm>

namespace lexavo {

AudioMixer::AudioMixer(int periodFrames, int maxLagPeriods)
    : m_periodFrames(std::max(1, periodFrames))
    , m_maxLagPeriods(std::max(1, maxLagPeriods)) {}

void AudioMixer::clear() {
    for (auto &queue : m_queues)
        queue.clear();
}

QList<QByteArray> AudioMixer::push(Input input, QByteArrayView pcm16) {
    auto &queue = m_queues[static_cast<std::size_t>(input)];
    const auto *bytes = reinterpret_cast<const unsigned char *>(pcm16.data());
    for (qsizetype i = 0; i + 1 < pcm16.size(); i += 2)
        queue.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));

    QList<QByteArray> periods;
    const auto period = static_cast<std::size_t>(m_periodFrames);
    const auto lagLimit = period * static_cast<std::size_t>(m_maxLagPeriods);
    for (;;) {
        const std::size_t shorter = std::min(m_queues[0].size(), m_queues[1].size());
        const std::size_t longer = std::max(m_queues[0].size(), m_queues[1].size());
        if (shorter >= period || longer >= lagLimit)
            periods.append(mixPeriod());
        else
            break;
    }
    return periods;
}

QByteArray AudioMixer::mixPeriod() {
    QByteArray out(m_periodFrames * 2, Qt::Uninitialized);
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    for (int i = 0; i < m_periodFrames; ++i) {
        int sum = 0;
        for (auto &queue : m_queues) {
            if (!queue.empty()) {
                sum += queue.front();
                queue.pop_front();
            }
        }
        const auto value = static_cast<std::uint16_t>(std::clamp(sum, -32768, 32767));
        bytes[2 * i] = static_cast<unsigned char>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(value >> 8);
    }
    return out;
}

} // namespace lexavo
