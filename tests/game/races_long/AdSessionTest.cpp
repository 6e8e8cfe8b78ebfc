// Half an hour at the game from its first launch, as the play-through that counted the ads went: the
// welcome bonus, a name typed on the profile page, then round after round of mode, garage, level,
// lobby and race (a restart now and then, the store's video once in a while), idling on the menu pages
// between. The house-ad service's cap must show: no interstitial in the first 180 s of play, one per
// 180 s of play at most, none over the lobby, the countdown or typing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "../AdPlayer.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"

namespace {

const char* kindName(eng::HouseAdKind k) {
    switch (k) {
        case eng::HouseAdKind::Interstitial: return "interstitial";
        case eng::HouseAdKind::Rewarded: return "rewarded";
        case eng::HouseAdKind::AppOpen: return "app-open";
        case eng::HouseAdKind::Banner: return "banner";
    }
    return "?";
}

TEST(AdSession, HalfAnHourFromTheFirstLaunchShowsTheCappedCardsOnly) {
    test::GameRun run(7);
    test::AdPlayer p(run);
    std::string err;
    ASSERT_TRUE(run.d().load("StartScene", err)) << err;
    p.wait(3.3);
    p.tap("WelcomeClaim");
    ASSERT_TRUE(p.waitFor([&] { return run.engine().sceneName() == "MenuScene_KTB"; }, 10));
    p.wait(1.0);
    // The profile page comes first: the player takes their time over the name.
    p.tap("NameField");
    p.type("Dusty Rider Jo");
    p.tap("Avatar2");
    p.tap("ContinueButton");
    p.wait(2.0);

    const char* modes[] = {"TwoPlayersCard", "FourPlayersCard", "SixPlayersCard"};
    const std::string* unlocked[] = {&GameEnum::levelUnlocked_twoPlayers, &GameEnum::levelUnlocked_fourPlayers,
                                     &GameEnum::levelUnlocked_sixPlayers};
    constexpr double kSession = 30 * 60;
    int round = 0;
    while (p.now() < kSession) {
        const int m = round % 3;
        p.wait(round % 2 == 0 ? 20.0 : 8.0);  // looking around the main menu
        if (round % 4 == 3) {
            // The store's free coins: a rewarded video the player asks for.
            p.tap("Canvas/MainMenu/SettingsButton");
            p.wait(1.0);
            p.tap("Canvas/SettingsPage/StoreButton");
            p.wait(1.5);
            p.tapVisible("Button");  // the first offer's button: WATCH
            p.wait(1.0);
            p.clearCards();
            p.tap("Canvas/StorePage/BackButton");
            p.wait(1.0);
            p.tap("Canvas/SettingsPage/BackButton");
            p.wait(1.0);
        }
        p.tap("Canvas/MainMenu/PlayButton");
        p.wait(1.5);
        p.tap("Canvas/ModeSelection/Cards/Slot" + std::to_string(m) + "/" + modes[m] + "/SelectButton");
        p.wait(2.0);
        for (const char* b : {"NextCar", "NextCar", "PreviousCar", "PreviousCar"}) {
            p.tap("Canvas/UpgradePage/" + std::string(b));
            p.wait(1.2);
        }
        p.tap("Canvas/UpgradePage/SelectBtn");
        p.wait(1.5);
        const int level = std::min(std::max(1, eng::Prefs::getInt(*unlocked[m])), 1 + round % 3);
        p.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level" + std::to_string(level));
        ASSERT_TRUE(p.waitFor([&] { return run.engine().sceneName() == "GameScene"; }, 60)) << "round " << round;
        p.race(150, round % 3 == 2 ? 15 : -1);
        ASSERT_EQ(run.engine().sceneName(), "MenuScene_KTB") << "round " << round;
        // Back on the mode page after a result: home to the main menu.
        p.tapVisible("BackButton");
        p.wait(1.0);
        ++round;
    }

    int interstitials = 0, videos = 0;
    double lastInterstitial = -1;
    for (const auto& c : p.cards()) {
        std::printf("AD %-12s at %7.1f s (play %7.1f s) over %s\n", kindName(c.kind), c.at, c.playAt, c.under.c_str());
        if (c.kind == eng::HouseAdKind::Rewarded) ++videos;
        if (c.kind != eng::HouseAdKind::Interstitial) continue;
        ++interstitials;
        EXPECT_GE(c.playAt, 180.0) << "an interstitial in the first launch's first 180 s of play";
        if (lastInterstitial >= 0) {
            EXPECT_GE(c.playAt - lastInterstitial, 180.0 - 0.2) << "at " << c.at;
        }
        lastInterstitial = c.playAt;
        for (const char* busy : {"lobby", "countdown", "typing"})
            EXPECT_EQ(c.under.find(busy), std::string::npos) << "an interstitial over the " << busy << " at " << c.at;
    }
    std::printf("AD SESSION: %.0f s, %d rounds, %zu cards: %d interstitials, %d rewarded videos (asked for)\n", p.now(),
                round, p.cards().size(), interstitials, videos);
    EXPECT_GE(interstitials, 1) << "the game still shows its ads";
    EXPECT_LE(interstitials, int((p.played() - 180.0) / 180.0) + 1);
}

}  // namespace
