/*
 * Keeps one best time per level and race size as a line of text in the preferences.
 * AfterCountedFinish fetches the old record through Read and Decode, compares the seconds and
 * stores the winner through Encode, so Encode and Decode must change together.
 */
#include "progress/RaceRecords.h"

#include <cmath>
#include <cstdio>

#include "engine/prefs/Prefs.h"

std::string RaceRecords::Key(int racers, int level) {
    return "record_" + std::to_string(racers) + "_" + std::to_string(level);
}

std::string RaceRecords::Day(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    return buf;
}

std::string RaceRecords::Encode(const Record& r) {
    char buf[96];
    // A finish in 61.5 seconds on bike 2 ahead of 3 riders becomes "61.500;YYYY-MM-DD;2;3".
    std::snprintf(buf, sizeof buf, "%.3f;%s;%d;%d", double(r.seconds), r.date.c_str(), r.bike, r.ridersBeaten);
    return buf;
}

std::optional<RaceRecords::Record> RaceRecords::Decode(const std::string& stored) {
    Record r;
    char date[11] = {};
    // %n stores the characters consumed here and is not counted among the 4 conversions. Comparing
    // it with the whole length refuses a text that goes on after a complete record.
    int used = 0;
    // At most nine digits a whole number: scanf's %d on a number beyond an int is undefined.
    if (std::sscanf(stored.c_str(), "%f;%10[0-9-];%9d;%9d%n", &r.seconds, date, &r.bike, &r.ridersBeaten, &used) != 4 ||
        size_t(used) != stored.size())
        return std::nullopt;
    if (!std::isfinite(r.seconds) || r.seconds <= 0 || r.bike < 0 || r.ridersBeaten < 0) return std::nullopt;
    r.date = date;
    return r;
}

std::optional<RaceRecords::Record> RaceRecords::Read(int racers, int level) {
    const std::string key = Key(racers, level);
    if (!eng::Prefs::hasKey(key)) return std::nullopt;
    return Decode(eng::Prefs::getString(key));
}

bool RaceRecords::AfterCountedFinish(int racers, int level, const Record& finish) {
    if (!std::isfinite(finish.seconds) || finish.seconds <= 0) return false;
    // An equal time keeps the older record.
    if (auto best = Read(racers, level); best && best->seconds <= finish.seconds) return false;
    eng::Prefs::setString(Key(racers, level), Encode(finish));
    return true;
}
