#pragma once
// The awards a player earns in play, as one table of rules, and their stored state. An award is earned
// once its fact reaches its goal; the fact is read from what the game already keeps (race records,
// bike ownership, the wallet's lifetime earnings) or, for what nothing else keeps, from a counter here
// (clean races, big wins, landed stunts). An earned award stays earned ("award_<id>" = 1), so a
// badge shows once and a later change of a fact never dims it. The one reader and writer of the
// "award_" keys.
#include <cstdint>
#include <string>
#include <vector>

class Awards {
public:
    /// What an award counts.
    enum class Fact {
        WinIn,  ///< levels of a race size with a counted win (a record); goal 1
        EveryLevelIn,  ///< the same, goal every level of the game
        CleanRace,  ///< counted races without a wreck
        BigWin,  ///< races won by `kBigWinSeconds` or more
        StuntsLanded,  ///< stunts landed, over all races
        BikesAdded,  ///< bikes owned besides the first
        EveryBike,  ///< bikes owned, goal every bike of the garage
        CoinsEarned,  ///< coins credited over all time (CoinWallet::Earned)
    };
    struct Award {
        const char* id;  ///< the stored key is "award_" + id
        const char* name;  ///< shown on the page and on the badge
        const char* hint;  ///< one line on the page: how to earn it
        Fact fact;
        int racers = 0;  ///< the race size of WinIn and EveryLevelIn (2, 4 or 6)
        int64_t goal = 1;  ///< 0: every level or every bike, by the sizes
    };
    /// The sizes the "every ..." goals are measured against; 0 when unknown (such an award is not judged).
    struct Sizes {
        int levels = 0;
        int bikes = 0;
    };
    struct Progress {
        int64_t have = 0;
        int64_t goal = 0;
        bool reached() const { return goal > 0 && have >= goal; }
    };

    static constexpr float kBigWinSeconds = 10.0f;

    /// The awards, in the order the page shows them.
    static const std::vector<Award>& List();
    static std::string Key(const Award& a);
    static bool Earned(const Award& a);
    /// The fact against the goal, the fact capped at the goal (an earned award shows its goal reached).
    static Progress ProgressOf(const Award& a, const Sizes& sizes);
    /// "7 / 10"
    static std::string ProgressText(const Progress& p);
    /// Stores every award whose fact has reached its goal and was not earned yet; returns their indices
    /// in List(), in order: the ones to show a badge for.
    static std::vector<size_t> Update(const Sizes& sizes);

    /// Facts the race tells, which nothing else keeps. Each counter stops at the largest int32.
    static void CountCleanRace();
    static void CountBigWin();
    static void CountStuntLanded();
    static int32_t Counted(Fact f);
};
