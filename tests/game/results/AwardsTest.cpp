#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../RaceFixture.h"
#include "engine/prefs/Prefs.h"
#include "progress/Awards.h"
#include "progress/CoinWallet.h"
#include "progress/GameEnum.h"
#include "progress/RaceRecords.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
const Awards::Sizes kSizes{.levels = 3, .bikes = 4};

std::vector<std::string> ids(const std::vector<size_t>& indices) {
    std::vector<std::string> out;
    out.reserve(indices.size());
    for (size_t i : indices) out.emplace_back(Awards::List()[i].id);
    return out;
}

const Awards::Award& award(const std::string& id) {
    for (const auto& a : Awards::List())
        if (id == a.id) return a;
    ADD_FAILURE() << "no award " << id;
    return Awards::List().front();
}

void win(int racers, int level) { RaceRecords::AfterCountedFinish(racers, level, {50.0f, "2027-01-03", 0, 1}); }

// Each fact, from a fresh store, reaches exactly its awards; the next update finds nothing new, and
// an award whose fact is short of its goal is not earned.
TEST(Awards, EachFactReachesItsOwnAwardsOnce) {
    struct Case {
        const char* what;
        std::function<void()> before;  // brings the fact to one short of the goal (or nothing)
        std::function<void()> reach;
        std::vector<std::string> earned;
    } cases[] = {
        {"a two rider win", [] {}, [] { win(2, 2); }, {"win2"}},
        {"every four rider level", [] { win(4, 1), win(4, 2); }, [] { win(4, 3); }, {"all4"}},
        {"six riders, every level at once", [] {}, [] { win(6, 1), win(6, 2), win(6, 3); }, {"win6", "all6"}},
        {"ten stunts",
         [] {
             for (int i = 0; i < 9; ++i) Awards::CountStuntLanded();
         },
         [] { Awards::CountStuntLanded(); },
         {"stunts"}},
        {"a clean race", [] {}, [] { Awards::CountCleanRace(); }, {"clean"}},
        {"a big win", [] {}, [] { Awards::CountBigWin(); }, {"bigwin"}},
        {"a second bike", [] {}, [] { eng::Prefs::setString(GameEnum::vehiclePurchased, "1001"); }, {"newbike"}},
        {"every bike",
         [] { eng::Prefs::setString(GameEnum::vehiclePurchased, "1110"); },
         [] { eng::Prefs::setString(GameEnum::vehiclePurchased, "1111"); },
         {"allbikes"}},
        {"1,000 coins", [] { CoinWallet::Credit(999); }, [] { CoinWallet::Credit(1); }, {"coins1k"}},
        {"10,000 coins at once", [] {}, [] { CoinWallet::Credit(10000); }, {"coins1k", "coins10k"}},
    };
    for (const auto& c : cases) {
        test::GameRun run;  // a fresh store
        c.before();
        const auto early = ids(Awards::Update(kSizes));
        if (std::string(c.what) == "every four rider level" || std::string(c.what) == "every bike")
            EXPECT_EQ(early.size(), 1u) << c.what << ": the first step earns the first award only";
        else
            EXPECT_TRUE(early.empty()) << c.what << ": " << (early.empty() ? "" : early.front());
        c.reach();
        EXPECT_EQ(ids(Awards::Update(kSizes)), c.earned) << c.what;
        EXPECT_TRUE(Awards::Update(kSizes).empty()) << c.what << ": earned once";
        for (const auto& id : c.earned) EXPECT_TRUE(Awards::Earned(award(id))) << c.what;
    }
}

// The progress shown: the fact against the goal, capped at the goal; an earned award stays reached
// when its fact later reads less; an "every ..." goal without the sizes is never judged.
TEST(Awards, ProgressIsTheFactAgainstTheGoal) {
    test::GameRun run;
    for (int i = 0; i < 7; ++i) Awards::CountStuntLanded();
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("stunts"), kSizes)), "7 / 10");
    for (int i = 0; i < 5; ++i) Awards::CountStuntLanded();
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("stunts"), kSizes)), "10 / 10") << "capped";
    win(2, 1), win(2, 3);
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("all2"), kSizes)), "2 / 3");
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("win2"), kSizes)), "1 / 1");
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("allbikes"), kSizes)), "1 / 4") << "bike 0 is owned";
    EXPECT_EQ(Awards::ProgressOf(award("newbike"), kSizes).have, 0);

    CoinWallet::Credit(1500);
    ASSERT_TRUE(CoinWallet::Spend(1500));
    EXPECT_EQ(Awards::ProgressText(Awards::ProgressOf(award("coins1k"), kSizes)), "1000 / 1000")
        << "spending does not unearn coins";
    EXPECT_EQ(Awards::ProgressOf(award("coins10k"), kSizes).have, 1500);

    eng::Prefs::setString(GameEnum::vehiclePurchased, "1100");
    EXPECT_EQ(ids(Awards::Update(kSizes)), (std::vector<std::string>{"win2", "stunts", "newbike", "coins1k"}));
    eng::Prefs::setString(GameEnum::vehiclePurchased, "damaged");
    EXPECT_TRUE(Awards::ProgressOf(award("newbike"), kSizes).reached()) << "an earned award stays lit";

    // Without the sizes the "every ..." awards are not judged, even with records.
    win(4, 1);
    EXPECT_FALSE(Awards::ProgressOf(award("all4"), {}).reached());
    EXPECT_FALSE(Awards::ProgressOf(award("allbikes"), {}).reached());
    EXPECT_EQ(ids(Awards::Update({})), std::vector<std::string>{}) << "nothing without the level count";
    EXPECT_EQ(ids(Awards::Update(kSizes)), std::vector<std::string>{"win4"});
}

// Damaged stored values read as nothing done, a counter stops at the largest value, and the lifetime
// coin count of a store from before it was kept reads at least the balance.
TEST(Awards, DamagedValuesReadAsNothingAndCountersStop) {
    test::GameRun run;
    eng::Prefs::setString("award_count_stunts", "lots");
    EXPECT_EQ(Awards::Counted(Awards::Fact::StuntsLanded), 0);
    eng::Prefs::setInt("award_count_clean", -4);
    EXPECT_EQ(Awards::Counted(Awards::Fact::CleanRace), 0);
    eng::Prefs::setInt("award_count_bigwin", kMax);
    Awards::CountBigWin();
    EXPECT_EQ(Awards::Counted(Awards::Fact::BigWin), kMax);
    eng::Prefs::setInt(Awards::Key(award("clean")), 7);
    EXPECT_FALSE(Awards::Earned(award("clean"))) << "only 1 is earned";
    eng::Prefs::setString(Awards::Key(award("win2")), "1");
    EXPECT_FALSE(Awards::Earned(award("win2")));

    eng::Prefs::setInt(GameEnum::totalCoins, 5000);
    EXPECT_EQ(CoinWallet::Earned(), 5000) << "an old store: its balance was earned";
    CoinWallet::Credit(200);
    EXPECT_EQ(CoinWallet::Earned(), 5200);
    eng::Prefs::setInt(CoinWallet::kEarnedKey, kMax - 5);
    CoinWallet::Credit(100);
    EXPECT_EQ(CoinWallet::Earned(), kMax);
}

std::filesystem::path prefsFile(const std::filesystem::path& dir) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.path().filename() == "prefs.json") return e.path();
    return {};
}

// Earned awards and their counters survive a restart, and a damaged store as every other progress
// does: the store falls back on its last good copy, and with none the awards start from nothing.
TEST(Awards, SurviveARestartAndADamagedStoreAsTheOtherProgressDoes) {
    test::GameRun run;
    win(6, 1);
    for (int i = 0; i < 4; ++i) Awards::CountStuntLanded();
    ASSERT_EQ(ids(Awards::Update(kSizes)), std::vector<std::string>{"win6"});
    run.restart();
    EXPECT_TRUE(Awards::Earned(award("win6")));
    EXPECT_EQ(Awards::Counted(Awards::Fact::StuntsLanded), 4);
    EXPECT_TRUE(Awards::Update(kSizes).empty());

    run.quit();
    const auto file = prefsFile(run.dataDir());
    ASSERT_FALSE(file.empty());
    std::ofstream(file) << "{ \"award_win6\": 1, ";  // cut short
    run.restart();
    EXPECT_TRUE(Awards::Earned(award("win6"))) << "from the last good copy, with the record";
    EXPECT_TRUE(RaceRecords::Read(6, 1).has_value());
    EXPECT_EQ(Awards::Counted(Awards::Fact::StuntsLanded), 4);

    run.quit();
    std::ofstream(file) << "{ \"award_win6\": 1, ";
    std::filesystem::remove(file.string() + ".bak");
    run.restart();
    EXPECT_FALSE(RaceRecords::Read(6, 1).has_value());
    EXPECT_FALSE(Awards::Earned(award("win6")));
    EXPECT_EQ(Awards::Counted(Awards::Fact::StuntsLanded), 0);
    for (const auto& a : Awards::List()) EXPECT_FALSE(Awards::ProgressOf(a, kSizes).reached()) << a.id;
}

}  // namespace
