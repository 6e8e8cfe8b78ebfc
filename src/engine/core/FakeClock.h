#pragma once
// For tests: the wall clock stands at a chosen moment while this object lives and moves only when
// the test moves it.
#include "engine/core/WallClock.h"

namespace eng {

class FakeClock {
public:
    explicit FakeClock(WallClock::TimePoint start) { WallClock::useFake(start); }
    /// A fixed moment: 2026-06-01 12:00:00 UTC.
    FakeClock() : FakeClock(WallClock::TimePoint(std::chrono::seconds(1780315200))) {}
    ~FakeClock() { WallClock::useReal(); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void advance(std::chrono::seconds d) { WallClock::advance(d); }
    void advanceHours(int h) { WallClock::advance(std::chrono::hours(h)); }
};

}  // namespace eng
