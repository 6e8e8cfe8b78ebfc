#pragma once
// The calendar clock (UTC) for what the game plans in hours and days: reminders, the age of a loaded
// ad, how long the window was in the background. Game time (Time) is for everything in the frame.
// Tests replace it with a clock they move by hand (FakeClock).
#include <chrono>
#include <cstdint>
#include <string>

namespace eng {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Now: the system clock, or the fake one while a test has set it.
    static TimePoint now();
    /// Seconds since 1970-01-01 UTC.
    static int64_t nowSeconds();
    /// Makes now() return `t` (and whatever advance() adds) until useReal().
    static void useFake(TimePoint t);
    static void advance(std::chrono::seconds d);
    static void useReal();
    static bool isFake();

    /// "YYYY-MM-DD HH:MM" in the local time zone, for listings the player reads.
    static std::string localText(int64_t utcSeconds);
    /// "YYYY-MM-DDTHH:MM:SSZ", as files keep it.
    static std::string utcText(int64_t utcSeconds);
    /// `utcSeconds` through strftime's `pattern`, in local time or in UTC.
    static std::string format(int64_t utcSeconds, const char* pattern, bool local);
    /// Parses utcText's format back; false for anything else.
    static bool parseUtcText(const std::string& s, int64_t& utcSeconds);
};

}  // namespace eng
