#include "timing.h"

namespace lexavo {

Timing Timing::scaledDown(int factor) const {
    Timing t = *this;
    for (Millis *m : {&t.elapsedTick, &t.demoStep, &t.keepalivePing, &t.reconnectDelay,
                      &t.noAudioWatchdog, &t.acknowledgementTimeout, &t.endOfAudioWait,
                      &t.bannerDismiss, &t.rateLimitRetry, &t.firstUpdateCheck, &t.silenceWarning})
        *m = Millis(std::max<Millis::rep>(1, m->count() / factor));
    return t;
}

} // namespace lexavo
