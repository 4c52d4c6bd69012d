#include "silence_watch.h"

namespace lexavo {

std::optional<bool> SilenceWatch::observe(const QList<AudioLevel> &windows) {
    const bool wasSilent = m_isSilent;
    constexpr Millis window{1000 * LevelMeter::windowFrames / LevelMeter::sampleRate};
    for (const AudioLevel &level : windows) {
        if (AudioLevel::toDb(level.rms) < silenceDb) {
            m_quiet += window;
            m_isSilent = m_isSilent || m_quiet >= m_after;
        } else {
            m_quiet = Millis(0);
            m_isSilent = false;
        }
    }
    if (m_isSilent == wasSilent)
        return std::nullopt;
    return m_isSilent;
}

void SilenceWatch::reset() {
    m_quiet = Millis(0);
    m_isSilent = false;
}

} // namespace lexavo
