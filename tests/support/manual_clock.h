#pragma once

#include "domain/timestamp.h"

/// A clock that only moves when the test moves it.
class ManualClock final : public lexavo::Clock {
public:
    lexavo::Timestamp now() const override { return m_now; }
    void advance(std::chrono::milliseconds by) { m_now += by; }

private:
    lexavo::Timestamp m_now{std::chrono::seconds(1'700'000'000)};
};
