#pragma once

#include <chrono>

namespace lexavo {

using Millis = std::chrono::milliseconds;

/// Every delay the application waits for, in one place so that tests can shrink them.
struct Timing {
    Millis elapsedTick{1000};
    Millis demoStep{550};
    Millis keepalivePing{20000};
    Millis reconnectDelay{1000};
    Millis noAudioWatchdog{5000};
    /// How long a session waits for the backend's acknowledgement before it shows as stalled.
    Millis acknowledgementTimeout{15000};
    /// How long a stopped session listens for the words that the end of audio makes final.
    Millis endOfAudioWait{3000};
    Millis bannerDismiss{5000};
    Millis rateLimitRetry{3000};
    Millis firstUpdateCheck{2000};
    Millis longPause{2500};
    /// How long captured audio stays below the silence level before the user is told that
    /// nothing is heard.
    Millis silenceWarning{10000};
    /// How often the level meter redraws (about 20 times a second).
    Millis levelTick{50};

    /// All delays divided by `factor` (the long-pause threshold is a rule, not a delay: kept).
    Timing scaledDown(int factor) const;
};

} // namespace lexavo
