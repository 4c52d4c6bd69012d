#pragma once

#include "domain/level_meter.h"
#include "domain/timing.h"

#include <QList>
#include <optional>

namespace lexavo {

/// Notices when captured audio stays quiet for long: every window whose RMS stays below the
/// silence level adds its length, any louder window starts the count again. It counts audio,
/// not wall time, so a capture that delivers nothing (which the packet watchdog reports)
/// never looks silent here.
class SilenceWatch {
public:
    static constexpr double silenceDb = -60;

    explicit SilenceWatch(Millis after)
        : m_after(after) {}

    /// Takes the next windows (each 50 ms); returns true when the silence has just lasted long
    /// enough, false when sound has just returned after that, nothing otherwise.
    std::optional<bool> observe(const QList<AudioLevel> &windows);
    void reset();
    bool isSilent() const { return m_isSilent; }

private:
    Millis m_after;
    Millis m_quiet{0};
    bool m_isSilent = false;
};

} // namespace lexavo
