/*
 * Works out each award's progress from stored facts and marks the ones that reach their goal.
 * ProgressOf turns a row of List into a count and a goal, taking wins, bikes and coins from the
 * other progress classes and the rest from three counters here. Update then stores the earned
 * mark, which ProgressOf reads back through Earned, so a marked award still shows its goal if its
 * fact falls.
 */
#include "progress/Awards.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "progress/BikeOwnership.h"
#include "progress/CoinWallet.h"
#include "progress/RaceRecords.h"

namespace {
using Fact = Awards::Fact;

// The counters of the facts that only the awards keep.
const char* counterKey(Fact f) {
    switch (f) {
        case Fact::CleanRace: return "award_count_clean";
        case Fact::BigWin: return "award_count_bigwin";
        case Fact::StuntsLanded: return "award_count_stunts";
        default: return nullptr;
    }
}

void count(Fact f) {
    const char* key = counterKey(f);
    const int32_t n = Awards::Counted(f);
    // The limit is tested before the addition because n + 1 at the largest int32 would be signed
    // overflow; a fact without a counter has a null key and is ignored.
    if (key && n < std::numeric_limits<int32_t>::max()) eng::Prefs::setInt(key, n + 1);
}

int64_t levelsWon(int racers, int levels) {
    int64_t won = 0;
    for (int level = 1; level <= levels; ++level)
        if (RaceRecords::Read(racers, level)) ++won;
    return won;
}

int64_t bikesOwned(int bikes) {
    const std::string owned = BikeOwnership::Read(size_t(std::max(bikes, 1)));
    // Read returns at least as many places as asked for, so the end iterator stays inside the
    // string, and stored places past the garage are not counted.
    return std::count(owned.begin(), owned.begin() + std::max(bikes, 1), '1');
}
}  // namespace

const std::vector<Awards::Award>& Awards::List() {
    // Each id is part of a stored key, so renaming one makes an award already earned read as
    // unearned.
    static const std::vector<Award> list = {
        {"win2", "DUEL WINNER", "WIN A TWO RIDER RACE", Fact::WinIn, 2},
        {"win4", "PACK WINNER", "TOP TWO OF FOUR RIDERS", Fact::WinIn, 4},
        {"win6", "FIELD WINNER", "TOP THREE OF SIX RIDERS", Fact::WinIn, 6},
        {"all2", "DUEL MASTER", "ALL LEVELS, TWO RIDERS", Fact::EveryLevelIn, 2, 0},
        {"all4", "PACK MASTER", "ALL LEVELS, FOUR RIDERS", Fact::EveryLevelIn, 4, 0},
        {"all6", "FIELD MASTER", "ALL LEVELS, SIX RIDERS", Fact::EveryLevelIn, 6, 0},
        {"clean", "CLEAN RIDE", "NO WRECK IN A WON RACE", Fact::CleanRace},
        {"stunts", "STUNT STAR", "LAND TEN STUNTS", Fact::StuntsLanded, 0, 10},
        {"bigwin", "RUNAWAY", "WIN BY TEN SECONDS", Fact::BigWin},
        {"newbike", "NEW RIDE", "GET A SECOND BIKE", Fact::BikesAdded},
        {"allbikes", "FULL GARAGE", "OWN EVERY BIKE", Fact::EveryBike, 0, 0},
        {"coins1k", "COIN COLLECTOR", "EARN 1,000 COINS", Fact::CoinsEarned, 0, 1000},
        {"coins10k", "COIN HOARDER", "EARN 10,000 COINS", Fact::CoinsEarned, 0, 10000},
    };
    return list;
}

std::string Awards::Key(const Award& a) { return std::string("award_") + a.id; }

bool Awards::Earned(const Award& a) { return eng::Prefs::getInt(Key(a)) == 1; }

int32_t Awards::Counted(Fact f) {
    const char* key = counterKey(f);
    return key ? std::max(0, eng::Prefs::getInt(key)) : 0;
}

void Awards::CountCleanRace() { count(Fact::CleanRace); }
void Awards::CountBigWin() { count(Fact::BigWin); }
void Awards::CountStuntLanded() { count(Fact::StuntsLanded); }

Awards::Progress Awards::ProgressOf(const Award& a, const Sizes& sizes) {
    Progress p;
    p.goal = a.goal;
    switch (a.fact) {
        case Fact::WinIn: p.have = levelsWon(a.racers, sizes.levels); break;
        case Fact::EveryLevelIn:
            p.goal = sizes.levels;
            p.have = levelsWon(a.racers, sizes.levels);
            break;
        case Fact::CleanRace:
        case Fact::BigWin:
        case Fact::StuntsLanded: p.have = Counted(a.fact); break;
        // Bike 0 always counts as owned, hence the minus one: with ten bikes and "1010000000"
        // stored, 2 - 1 = 1 meets the goal of 1.
        case Fact::BikesAdded: p.have = sizes.bikes > 0 ? bikesOwned(sizes.bikes) - 1 : 0; break;
        case Fact::EveryBike:
            p.goal = sizes.bikes;
            p.have = sizes.bikes > 0 ? bikesOwned(sizes.bikes) : 0;
            break;
        case Fact::CoinsEarned: p.have = CoinWallet::Earned(); break;
    }
    // Raising comes before capping: with a goal of 10, an earned award at 3 shows 10, and an
    // unearned one at 14 also shows 10. A goal of 0 caps the count at 0.
    if (Earned(a) && p.goal > 0) p.have = std::max(p.have, p.goal);
    p.have = std::min(p.have, std::max<int64_t>(p.goal, 0));
    return p;
}

std::string Awards::ProgressText(const Progress& p) { return std::to_string(p.have) + " / " + std::to_string(p.goal); }

std::vector<size_t> Awards::Update(const Sizes& sizes) {
    std::vector<size_t> now;
    const auto& list = List();
    for (size_t i = 0; i < list.size(); ++i) {
        if (Earned(list[i]) || !ProgressOf(list[i], sizes).reached()) continue;
        eng::Prefs::setInt(Key(list[i]), 1);
        now.push_back(i);
    }
    return now;
}
