/*
 * Plays finishes into a running race scene and checks what the result page then pays, unlocks,
 * writes and animates. In the ResultPage fixture, start() builds the race and seeds the stored
 * coins and level counter, then finish() fills the finish order and opens the page. start() has to
 * come first, because the other helpers use the pointers it sets. Suites with parameters derive
 * from the fixture to cover places, unwritten counters and the buttons that leave the page, while
 * StandaloneRace rides to the line instead of filling in the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../PlayRace.h"
#include "../RaceFixture.h"
#include "engine/ui/Image.h"
#include "progress/GameEnum.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/RaceManager.h"
#include "race/WinCelebration.h"

namespace {

using test::GameRun;
using Mode = GameManager::playVs;

// The default branch also takes onePlayer, so a one-player test seeds the six-player counter.
const char* modeKey(Mode m) {
    switch (m) {
        case Mode::twoPlayers: return "levelUnlocked_twoPlayers";
        case Mode::fourPlayers: return "levelUnlocked_fourPlayers";
        default: return "levelUnlocked_sixPlayers";
    }
}

/// A race scene whose grid is built; the finish is played by appending to the finish order and opening
/// the result page, as the finish line does.
class ResultPage : public ::testing::Test {
protected:
    /// `unlocked` 0: the counter was never written (a race started without the menu).
    void start(Mode mode, int level, int coins = 1000, int unlocked = 1) {
        run.race(mode, level, 0);
        run.d().frames(3);  // first frame, then the grid 0 s later
        gm = GameManager::_instance.get();
        rm = RaceManager::_instance.get();
        ASSERT_TRUE(GameManager::_instance.exists() && RaceManager::_instance.exists());
        // RiderCount leaves the player out, hence the + 1.
        ASSERT_EQ(int(rm->allRacers.size()), GameManager::RiderCount(mode) + 1);
        // Written once the scene runs but before the page opens, so the page decides on these
        // figures.
        eng::Prefs::setInt(GameEnum::totalCoins, coins);
        // Deleting the key is not the same as writing 0: hasKey() must report false for the tests
        // of an unwritten counter.
        if (unlocked > 0)
            eng::Prefs::setInt(modeKey(mode), unlocked);
        else
            eng::Prefs::deleteKey(modeKey(mode));
        // Levels count from 1 and the table from 0, so level 4 reads entry 3.
        reward = gm->levelReward.at(size_t(level - 1));
        ASSERT_GT(reward, 0);
    }
    // Index 0 is the player and the computer riders follow; finish() relies on that order.
    std::string racerName(size_t i) { return rm->allRacers.at(i)->get<BikeManDetails>()->name; }
    /// Finishers in order: the player takes place `p` (from 1), computer riders the places before it.
    void finish(int p, float firstTime = 60.0f) {
        // For p = 3 this appends racers 1, 2 and then 0, at 60, 61 and 62 s. Names and times are
        // matched by index, so both lists must grow together.
        for (int i = 0; i < p; ++i) {
            rm->rank.push_back(racerName(i == p - 1 ? 0 : size_t(i + 1)));
            rm->racersTimeOfComplete.push_back(firstTime + float(i));
        }
        rm->isRaceEnd = true;
        gm->raceCompletePage->setActive(true);
        // Enough for the page to pay and fill its texts, yet early enough that a winner's coin
        // texts are still rolling up, which the Decision test needs.
        run.d().frames(2);
    }
    LevelCompletePage& page() { return *gm->raceCompletePage->get<LevelCompletePage>(); }
    // Rows are reached through their name text: the row is the parent of the object that carries
    // it. Index 0 is first place.
    eng::SceneObject& row(int i) { return *page().rankNames.at(size_t(i))->owner()->parent(); }

    GameRun run;
    // Both pointers lead into the loaded scene, so they must not be used after a test has moved on
    // to another scene.
    GameManager* gm = nullptr;
    RaceManager* rm = nullptr;
    int reward = 0;
};

struct Case {
    const char* what;
    Mode mode;
    // `unlocked` is the mode's counter before the race and `place` the player's finish, counted
    // from 1.
    int level, unlocked, place;
    bool counts;
    int unlockedAfter;
    const char* message;  // shown when the race does not count
};

// The fixture already is a Test, so the parameter comes in through WithParamInterface rather than
// TestWithParam, which would bring in a second Test base.
class Decision : public ResultPage, public ::testing::WithParamInterface<Case> {};

TEST_P(Decision, UnlocksPaysAndLabelsByPlaceAndMode) {
    const Case& c = GetParam();
    start(c.mode, c.level, 1000, c.unlocked);
    finish(c.place);
    const int paid = c.counts ? reward : reward / 3;
    EXPECT_TRUE(LevelCompletePage::isLevelComplete);
    EXPECT_EQ(page().levelCoins, reward);
    // The store holds the whole sum at once, even while the text on the page is still on its way
    // up to it.
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), 1000 + paid);
    auto* show = gm->raceCompletePage->get<WinCelebration>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->celebrating(), c.counts);
    EXPECT_EQ(show->stars->activeSelf(), c.counts) << "the stars stand where a losing race shows its message";
    if (c.counts) {
        // A counting finish rolls both coin texts up to the stored figures.
        EXPECT_LT(std::stoi(page().levelRewardTxt->text), paid);
        EXPECT_LT(std::stoi(page().totalCoinsText->text), 1000 + paid);
        EXPECT_GT(show->confetti->flying(), 0);
        // A tenth of a second past the roll, so that the checks below, shared with the losing
        // cases, meet the final figures.
        run.d().advance(show->rollTime + 0.1);
    }
    EXPECT_EQ(page().totalCoinsText->text, std::to_string(1000 + paid));
    EXPECT_EQ(page().levelRewardTxt->text, std::to_string(paid));
    // Only winning the highest unlocked level moves the counter: level 5 of 5 gives 6, while level
    // 2 of 5 leaves it at 5.
    EXPECT_EQ(eng::Prefs::getInt(modeKey(c.mode)), c.unlockedAfter);
    if (c.counts) {
        EXPECT_FALSE(page().completeHelpTxt->owner()->activeSelf());
        EXPECT_EQ(page().continueBtnTxt->text, "CONTINUE");
    } else {
        // The message is on screen only if its parents are active too, which activeSelf would not
        // tell.
        EXPECT_TRUE(page().completeHelpTxt->owner()->activeInHierarchy());
        EXPECT_EQ(page().completeHelpTxt->text, c.message);
        EXPECT_EQ(page().continueBtnTxt->text, "RETRY");
    }
}

// The places lie on both sides of each mode's limit: 3 and 4 of six, 2 and 3 of four, 1 and 2 of
// two. The last two cases vary the level against the counter instead. The lambda turns `what` into
// the test's name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Places, Decision,
                         ::testing::Values(Case{"SixThirdCounts", Mode::sixPlayers, 1, 1, 3, true, 2, ""},
                                           Case{"SixFourthFails", Mode::sixPlayers, 1, 1, 4, false, 1,
                                                "YOU MUST COME ATLEAST\n 3rd POSITION TO UNLOCK NEXT LEVEL."},
                                           Case{"FourSecondCounts", Mode::fourPlayers, 3, 3, 2, true, 4, ""},
                                           Case{"FourThirdFails", Mode::fourPlayers, 3, 3, 3, false, 3,
                                                "YOU MUST COME ATLEAST\n 2nd POSITION TO UNLOCK NEXT LEVEL."},
                                           Case{"TwoFirstCounts", Mode::twoPlayers, 1, 1, 1, true, 2, ""},
                                           Case{"TwoSecondFails", Mode::twoPlayers, 1, 1, 2, false, 1,
                                                "YOU MUST COME \n 1st POSITION TO UNLOCK NEXT LEVEL."},
                                           Case{"ReplayingLevel2Of5Keeps5", Mode::sixPlayers, 2, 5, 1, true, 5, ""},
                                           Case{"WinningLevel5Of5Makes6", Mode::sixPlayers, 5, 5, 1, true, 6, ""}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST_F(ResultPage, OnePlayerModeChangesNothing) {
    start(Mode::onePlayer, 1, 700, 1);
    finish(1);
    // First place would pay and unlock in the other modes; here both stored figures must stay as
    // seeded.
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), 700);
    EXPECT_EQ(eng::Prefs::getInt("levelUnlocked_sixPlayers"), 1);
    EXPECT_EQ(page().continueBtnTxt->text, "CONTINUE");
}

TEST_F(ResultPage, VideoRewardsPayAgainWhateverTheResult) {
    start(Mode::sixPlayers, 4, 1000, 1);
    finish(5);  // does not count: a third was paid
    const int afterRace = 1000 + reward / 3;
    ASSERT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), afterRace);
    page().twoxcoins();  // as the ad service calls it for reward code 3
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), afterRace + reward) << "the full reward, not a third";
    EXPECT_EQ(page().levelRewardTxt->text, std::to_string(reward));
    EXPECT_EQ(page().totalCoinsText->text, std::to_string(afterRace + reward));
    page().twoxcoins();
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), afterRace + 2 * reward) << "each earned video pays";
    // This video pays a fixed 2500 on top of the two full rewards, and the reward text shows that
    // amount alone instead of a sum.
    page().addvideocoins();
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), afterRace + 2 * reward + 2500);
    EXPECT_EQ(page().levelRewardTxt->text, "2500");
}

TEST_F(ResultPage, AVideoPaidWhileTheCoinsRollUpShowsItsOwnFigures) {
    start(Mode::twoPlayers, 1, 1000, 1);
    finish(1);
    ASSERT_TRUE(gm->raceCompletePage->get<WinCelebration>()->celebrating());
    run.d().advance(0.3);
    page().addvideocoins();
    const std::string total = std::to_string(1000 + reward + 2500);
    EXPECT_EQ(page().levelRewardTxt->text, "2500");
    EXPECT_EQ(page().totalCoinsText->text, total);
    // Time for a roll that was not stopped to write its own end figures over the video's.
    run.d().advance(2);
    EXPECT_EQ(page().levelRewardTxt->text, "2500") << "the roll wrote over the video's figure";
    EXPECT_EQ(page().totalCoinsText->text, total);
}

TEST_F(ResultPage, TheWinnersRowGlowsGoldAndPulses) {
    start(Mode::fourPlayers, 1, 0, 1);
    finish(2);
    // By now the rows have slid in, as RowsSlideInToTheirPlace checks, and the player's row is
    // left to pulse.
    run.d().advance(1.5);
    eng::Text& mine = *page().rankNames.at(1);
    EXPECT_EQ(mine.color, eng::Color::bytes(255, 214, 10));
    EXPECT_NE(page().rankNames.at(0)->color, mine.color);
    float lo = 10, hi = 0;
    // Sixty frames are one second. The bounds start far outside the scales expected, so the first
    // frame sets both.
    for (int f = 0; f < 60; ++f) {
        run.d().frames(1);
        lo = std::min(lo, row(1).localScale().y), hi = std::max(hi, row(1).localScale().y);
    }
    EXPECT_GT(hi - lo, 0.05f) << "the player's row does not pulse";
    EXPECT_EQ(row(0).localScale().y, 1.0f);
}

TEST_F(ResultPage, VideoButtonsWithoutAnAdServiceChangeNothing) {
    start(Mode::twoPlayers, 1, 50, 1);
    finish(1);
    // Read after the finish, so the race's own pay is already included and only a payment by the
    // buttons could change it.
    const int after = eng::Prefs::getInt(GameEnum::totalCoins);
    std::string err;
    ASSERT_TRUE(run.d().call("LevelCompletePage.DoubleScore", {}, err)) << err;
    ASSERT_TRUE(run.d().call("LevelCompletePage.WatchVideoButtonClick", {}, err)) << err;
    run.d().frames(5);
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), after);
}

TEST_F(ResultPage, TableGrowsAsRidersArriveAndHighlightsThePlayer) {
    start(Mode::fourPlayers, 1);
    finish(1, 58.5f);
    EXPECT_TRUE(row(0).activeSelf());
    EXPECT_FALSE(row(1).activeSelf());
    EXPECT_EQ(page().rankNames[0]->text, "1 . " + racerName(0));
    // Times are shown with two decimals: 58.5 becomes 58.50, and 61.237 further down is rounded to
    // 61.24.
    EXPECT_EQ(page().timeDetails[0]->text, "58.50 S");
    EXPECT_EQ(row(0).get<eng::Image>()->color, eng::Color::bytes(105, 236, 97, 171));

    // A computer rider crosses the line while the page is open.
    rm->rank.push_back(racerName(2));
    rm->racersTimeOfComplete.push_back(61.237f);
    // The page is not opened again, so the second row can only appear because the open page picks
    // up the longer list by itself.
    run.d().frames(1);
    EXPECT_TRUE(row(1).activeSelf());
    EXPECT_FALSE(row(2).activeSelf());
    EXPECT_EQ(page().rankNames[1]->text, "2 . " + racerName(2));
    EXPECT_EQ(page().timeDetails[1]->text, "61.24 S");
    EXPECT_NE(row(1).get<eng::Image>()->color, eng::Color::bytes(105, 236, 97, 171));
}

TEST_F(ResultPage, RowsSlideInToTheirPlace) {
    start(Mode::sixPlayers, 1);
    finish(3);
    EXPECT_LT(row(0).localPosition().x, -1000.0f);
    run.d().advance(1.5);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(row(i).localPosition().x, 0.0f) << "row " << i;
    // Row 4 is fifth place and only three riders have finished, so it must still be at its
    // starting point off to the left.
    EXPECT_LT(row(4).localPosition().x, -1000.0f) << "an inactive row waits";
}

struct FreshCase {
    const char* what;
    Mode mode;
    int level, place;
    bool counts;
};

class FreshStore : public ResultPage, public ::testing::WithParamInterface<FreshCase> {};

// A race started on its own finds its mode's counter unwritten: it reads as the first run's level 1, so
// a first qualifying finish stores level 2 in every mode, on any level; one that does not count
// leaves the counter unwritten.
TEST_P(FreshStore, AnUnwrittenCounterReadsAsLevelOne) {
    const FreshCase& c = GetParam();
    // With no coins to begin with, the stored total afterwards is exactly what the race paid.
    start(c.mode, c.level, 0, 0);
    ASSERT_FALSE(eng::Prefs::hasKey(modeKey(c.mode)));
    finish(c.place);
    if (c.counts) {
        // The case on level 4 ends at 2 as well, not at 5: the counter goes up by one from its own
        // value, whatever level was raced.
        EXPECT_EQ(eng::Prefs::getInt(modeKey(c.mode)), 2);
        EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), reward);
    } else {
        EXPECT_FALSE(eng::Prefs::hasKey(modeKey(c.mode)));
        EXPECT_EQ(eng::Prefs::getInt(GameEnum::totalCoins), reward / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FreshStore,
                         ::testing::Values(FreshCase{"TwoFirst", Mode::twoPlayers, 1, 1, true},
                                           FreshCase{"FourSecond", Mode::fourPlayers, 1, 2, true},
                                           FreshCase{"SixThird", Mode::sixPlayers, 1, 3, true},
                                           FreshCase{"SixFirstOnLevel4", Mode::sixPlayers, 4, 1, true},
                                           FreshCase{"TwoSecondFails", Mode::twoPlayers, 1, 2, false}),
                         [](const auto& i) { return std::string(i.param.what); });

// The whole way, as a player who starts the race scene alone: ride over the line first on a store no
// menu has written, and the result page stores level 2 as unlocked.
TEST(StandaloneRace, AFirstQualifyingFinishUnlocksLevelTwo) {
    test::PlayRace p;
    ASSERT_FALSE(eng::Prefs::hasKey(GameEnum::levelUnlocked_twoPlayers));
    p.race(Mode::twoPlayers, 1);
    // Pressed before the start and not released in this test, so the bike is driven all the way to
    // the line.
    p.keyDown("RightArrow");
    p.untilStart();
    auto& me = p.player();
    // The bound makes a rider who gets stuck fail the test instead of running it without end.
    ASSERT_TRUE(p.playUntil([&] { return p.finished(me); }, 120)) << "the player at x " << me.object().position().x;
    ASSERT_TRUE(p.playUntil([&] { return p.gm().raceCompletePage->activeSelf(); }, 3));
    // In a two-player race only first place counts, so the unlock below means something only if
    // the player really won.
    ASSERT_EQ(p.race().rank.front(), test::PlayRace::nameOf(me)) << "the player finished first";
    EXPECT_EQ(eng::Prefs::getInt(GameEnum::levelUnlocked_twoPlayers), 2);
    EXPECT_FALSE(eng::Prefs::hasKey(GameEnum::levelUnlocked_fourPlayers)) << "only the raced mode's counter";
}

class LeavingThePage : public ResultPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeavingThePage, ShowsLoadingAndAsksForTheMenuAfterThreeSeconds) {
    start(Mode::sixPlayers, 1);
    finish(2);
    // Hidden before the tap, so that seeing it afterwards can be put down to the button.
    ASSERT_FALSE(gm->loading->activeSelf());
    std::string err;
    ASSERT_TRUE(run.d().tap(std::string("Canvas/LevelCompletePage/Card/") + GetParam(), err)) << err;
    run.d().frames(3);
    EXPECT_TRUE(gm->loading->activeSelf());
    EXPECT_TRUE(page().isInvoking("LoadMainMenu"));
    // Three frames are 0.05 s, so this brings the wait to about 2.85 s, just short of the 3 s; the
    // 0.4 s after it goes past them.
    run.d().advance(2.8);
    EXPECT_EQ(run.engine().sceneName(), "GameScene") << "the menu waits for the 3 s";
    run.d().advance(0.4);
    // Back in the menu, on the page where the next race is chosen.
    ASSERT_EQ(run.engine().sceneName(), "MenuScene_KTB");
    EXPECT_TRUE(run.engine().sceneError().empty());
    auto* modes = run.engine().world().find("Canvas/ModeSelection");
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(modes->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingThePage, ::testing::Values("HomeButton", "ContinueButton"));

}  // namespace
