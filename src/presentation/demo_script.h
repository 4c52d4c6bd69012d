#pragma once

#include "domain/transcription_token.h"

namespace lexavo {

/// The built-in conversation played when no identity token is available: two speakers,
/// English and Russian, with live translation and non-final text turning final.
class DemoScript {
public:
    static constexpr qsizetype stepCount = 11;

    /// The batch for `step` (taken modulo the script length); every call yields fresh token ids.
    static TokenBatch batch(qint64 step);
};

} // namespace lexavo
