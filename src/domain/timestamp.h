#pragma once

#include <chrono>

namespace lexavo {

/// Wall-clock instant as the client sees it when it applies a token.
using Timestamp = std::chrono::system_clock::time_point;

/// Source of "now"; tests substitute a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Timestamp now() const = 0;
};

/// The real wall clock.
class SystemClock final : public Clock {
public:
    Timestamp now() const override { return std::chrono::system_clock::now(); }
};

} // namespace lexavo
