#pragma once
// The player's own records: per level and race size (2, 4 or 6 riders in all) the best counted time,
// the day it was set, the bike it was set on and how many riders it beat. One key a record
// ("record_<racers>_<level>"); the one reader and writer of those keys.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

class RaceRecords {
public:
    struct Record {
        float seconds = 0;
        /// "YYYY-MM-DD", UTC.
        std::string date;
        /// The garage index of the bike, from 0.
        int bike = 0;
        int ridersBeaten = 0;
    };

    static std::string Key(int racers, int level);
    /// The record of the level for that race size; nothing when none was set or the stored text is
    /// damaged (a damaged record reads as none, and the next counted race writes a sound one).
    static std::optional<Record> Read(int racers, int level);
    /// A counted finish: kept when it is the first of the level and size or faster than the record.
    /// True when it was written. A time that is not a positive number is never a record.
    static bool AfterCountedFinish(int racers, int level, const Record& finish);
    /// The UTC day of `when` as "YYYY-MM-DD".
    static std::string Day(std::time_t when);

    static std::string Encode(const Record& r);
    static std::optional<Record> Decode(const std::string& stored);
};
