#pragma once
// The level counters of the three race sizes ("levelUnlocked_twoPlayers" and the others): n means
// levels 1 to n of that size are playable. The one reader and writer of those keys.
#include <cstdint>
#include <string>

class LevelUnlocks {
public:
    /// The counter's key for a race of `racers` riders in all (2, 4 or 6); nullptr for any other count.
    static const std::string* Key(int racers);
    /// The highest playable level for `racers` riders. Level 1 is always playable: a counter that is
    /// absent, below 1 or holds text reads as 1, so a damaged value never locks a mode for good. A
    /// count without a counter reads 0.
    static int32_t Highest(int racers);
    static bool Unlocked(int racers, int level) { return level >= 1 && level <= Highest(racers); }
    /// A counted finish on `level`: the counter rises by one when `level` is the highest playable (or
    /// above), and stays when an earlier level was raced again or it cannot rise further.
    static void AfterCountedFinish(int racers, int level);
};
