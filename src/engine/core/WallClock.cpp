/*
 * Answers calendar-time queries from one process-wide optional time point: while it is set, now()
 * and what builds on it read that instead of the system clock. Formatting goes through strftime in
 * one place, and parsing checks its own result by formatting it again.
 */
#include "engine/core/WallClock.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace eng {
namespace {
std::optional<WallClock::TimePoint>& fake() {
    static std::optional<WallClock::TimePoint> t;
    return t;
}
}  // namespace

WallClock::TimePoint WallClock::now() { return fake() ? *fake() : std::chrono::system_clock::now(); }

int64_t WallClock::nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

void WallClock::useFake(TimePoint t) { fake() = t; }

// Moves the clock only while a fake time is set; on the real clock the call does nothing.
void WallClock::advance(std::chrono::seconds d) {
    if (fake()) *fake() += d;
}

void WallClock::useReal() { fake().reset(); }

bool WallClock::isFake() { return fake().has_value(); }

std::string WallClock::format(int64_t utcSeconds, const char* pattern, bool local) {
    const std::time_t t = std::time_t(utcSeconds);
    std::tm tm{};
    if (local)
        localtime_r(&t, &tm);
    else
        gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, pattern, &tm);
    return buf;
}

std::string WallClock::localText(int64_t utcSeconds) { return format(utcSeconds, "%Y-%m-%d %H:%M %Z", true); }

std::string WallClock::utcText(int64_t utcSeconds) { return format(utcSeconds, "%Y-%m-%dT%H:%M:%SZ", false); }

bool WallClock::parseUtcText(const std::string& s, int64_t& utcSeconds) {
    // %n is stored only once the final Z has matched, so comparing it with the length refuses both
    // a missing Z and trailing text.
    std::tm tm{};
    int consumed = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        size_t(consumed) != s.size())
        return false;
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return false;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm turns 2023-02-30 into 2 March, whose text then differs from the input.
    utcSeconds = int64_t(timegm(&tm));
    return utcText(utcSeconds) == s;  // rejects days past the month's end
}

}  // namespace eng
