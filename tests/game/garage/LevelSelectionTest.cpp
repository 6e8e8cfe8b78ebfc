/*
 * Opens the level list with a chosen unlock counter and checks the locks and badges, the scroll
 * position, the card sizes and what a press on a card leads to. The counter is written after
 * open() and before levels(), because the page sets up its cards when it is shown. An open level
 * leads to the lobby after 0.3 s of menu time, with an interstitial in between for levels past the
 * first when an ad service is present; a locked one shakes its lock. Most checks sit just before
 * or just after a moment of an animation, so the advance() times belong together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <string>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "menu/MenuPageNames.h"
#include "menu/UnlockReveal.h"
#include "progress/GameEnum.h"
#include "race/LevelData.h"
#include "ui/RefusalShake.h"

namespace {

using eng::Prefs;
using test::MenuRun;
using N = ModeSelection::NoOfRacers;

// Holds one menu run per case and reads cards by level number. Cases that go through several
// counters make a fresh MenuRun for each, so that nothing carries over.
class LevelSelection : public ::testing::Test {
protected:
    // Mode and key have to belong together: the default key is the two-racer counter, so another
    // mode needs its own key passed along.
    void open(int unlocked, N mode = N::two, const std::string& key = GameEnum::levelUnlocked_twoPlayers) {
        run.open(true);
        Prefs::setInt(key, unlocked);
        run.levels(mode);
    }
    LevelSelectionPage& ls() { return run.ls(); }
    // Levels count from 1 and cards from 0, so level 3 is index 2. On a card, child 0 holds the
    // number and name, child 1 is the lock and child 2 the badge. Level 0 would wrap to a huge
    // index, on which at() throws.
    bool locked(int level) { return ls().levels.at(size_t(level - 1))->object().child(1)->activeSelf(); }
    bool badge(int level) { return ls().levels.at(size_t(level - 1))->object().child(2)->activeSelf(); }
    float contentX() { return ls().levelsContent->localPosition().x; }

    MenuRun run;
};

TEST_F(LevelSelection, FreshTwoRacerInstallOpensLevelOneWithItsBadge) {
    open(1);
    ASSERT_GE(ls().levels.size(), 15u);
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(badge(1));
    for (int k = 2; k <= int(ls().levels.size()); ++k) {
        EXPECT_TRUE(locked(k)) << k;
        EXPECT_FALSE(badge(k)) << k;
    }
    EXPECT_EQ(ls().totalCoinText->text, "0");
    // 1.2 s outlasts the wait of 0.1 s and the move of 1.0 s that a short list gets, so this is
    // the final position.
    run.d().advance(1.2);
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
}

TEST_F(LevelSelection, EveryCardNamesItsLevel) {
    open(1);
    std::vector<LevelData> levels;
    std::string err;
    ASSERT_TRUE(loadAllLevels(DR_ASSETS_DIR, levels, err)) << err;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(ls().levels.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const eng::SceneObject* number = ls().levels[i]->object().child(0);
        const eng::Text* name = nullptr;
        // The label sits one level down, under the card's first child, and is found by its object
        // name. If that child is missing, name stays null and the assertion below reports the
        // card.
        for (size_t c = 0; number && c < number->childCount(); ++c)
            if (number->child(c)->name == "Name") name = number->child(c)->get<eng::Text>();
        ASSERT_NE(name, nullptr) << "card " << i + 1;
        EXPECT_EQ(name->text, levels[i].name);
    }
}

TEST_F(LevelSelection, ALevelARaceJustUnlockedOpensItsLockOnTheFirstShowingOnly) {
    UnlockReveal::Unlocked(0, 3);  // as a won two-racer race of level 2 records it
    // The counter already says 3, yet the lock of level 3 is still drawn: the recorded unlock
    // holds it back until its animation has run.
    open(3);
    auto* reveal = ls().owner()->get<UnlockReveal>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->opening(), std::vector<int>{3});
    EXPECT_TRUE(locked(3)) << "the new level's lock waits to be opened";
    EXPECT_FALSE(badge(3));
    EXPECT_FALSE(locked(2));
    // Once the list is at rest (0.1 + 1.0 s for three levels) the lock shakes, then swells and fades.
    run.d().advance(1.45);
    auto* lock = ls().levels.at(2)->object().child(1);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_NE(lock->localEulerAngles().z, 0.0f) << "the lock does not shake";
    // Now 2.0 s after the showing, when the lock is swelling; 0.5 s later it is gone and the badge
    // has taken its place.
    run.d().advance(0.55);
    EXPECT_GT(lock->localScale().x, 1.0f) << "the lock does not swell";
    run.d().advance(0.5);
    EXPECT_FALSE(locked(3));
    EXPECT_TRUE(badge(3));
    EXPECT_TRUE(reveal->opening().empty());
    // The scale goes back to 1 although the lock is hidden, so a later showing would not start
    // with a swollen one.
    EXPECT_EQ(lock->localScale().x, 1.0f);
    // Shown again, the level is simply open.
    PageHandler::_instance->open(MenuPageNames::menu);
    // One frame on the menu page separates the two showings, so that the next one counts as new.
    run.d().frames(1);
    run.levels();
    EXPECT_FALSE(locked(3));
    EXPECT_TRUE(reveal->opening().empty());
}

TEST_F(LevelSelection, TheListScrollsToTheNewestUnlockedLevels) {
    struct Case {
        int unlocked;
        float x, delay, time;
        int firstInView, lastInView;
    };
    // Counters share resting places: 8 and 11 stop at -1688, 12 and 40 at -2188. The 40 lies
    // beyond the last level and must not scroll past the end of the list.
    const Case cases[] = {
        {7, -855, 0.5f, 1.5f, 5, 7},     {8, -1688, 1.0f, 1.5f, 8, 11},   {11, -1688, 1.0f, 1.5f, 8, 11},
        {12, -2188, 1.5f, 1.5f, 12, 15}, {40, -2188, 1.5f, 1.5f, 12, 15}, {4, 0, 0.1f, 1.0f, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        MenuRun r;
        r.open(true);
        Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, c.unlocked);
        // Start away from the target so that the wait and the move show.
        PageHandler::_instance->pageObject(MenuPageNames::levelSelection)
            ->get<LevelSelectionPage>()
            ->levelsContent->setLocalPosition({-300, 0, 0});
        r.levels();
        auto& page = r.ls();
        // For counter 7 this looks at 0.45 s, just before the 0.5 s wait is over. The next advance
        // leads to 2.05 s, just after the 1.5 s move has ended at 2.0 s.
        r.d().advance(c.delay - 0.05);
        EXPECT_FLOAT_EQ(page.levelsContent->localPosition().x, -300) << "waits for its delay";
        r.d().advance(c.time + 0.1);
        EXPECT_FLOAT_EQ(page.levelsContent->localPosition().x, c.x);
        for (int k = 1; k <= int(page.levels.size()); ++k)
            EXPECT_EQ(page.levels[size_t(k - 1)]->object().child(1)->activeSelf(), k > c.unlocked) << k;
        // The newest levels stand wholly inside a 1280-unit view.
        for (int k : {c.firstInView, c.lastInView}) {
            auto* o = &page.levels.at(size_t(k - 1))->object();
            // The card's position is taken as its centre, so half its width on either side must
            // fit between 0 and 1280 once the content has moved by c.x.
            const float half = o->get<eng::UIRect>()->size.x * 0.5f;
            const float x = c.x + o->localPosition().x;
            EXPECT_GE(x - half, 0.0f) << "level " << k;
            EXPECT_LE(x + half, 1280.0f) << "level " << k;
        }
    }
}

// A damaged counter (zero, negative, a text where a number belongs) survives the first-run set-up,
// which never rewrites a present key: it reads as level 1, so the mode is never locked for good.
TEST(LevelSelectionCounter, ADamagedCounterStillOpensLevelOne) {
    for (const char* stored : {"0", "-3", "text"}) {
        SCOPED_TRACE(stored);
        MenuRun run;
        run.open(true);
        // The text case stores a string of digits under the integer key. Reading it as the number
        // twelve would open level 2, which the check below wants locked.
        if (std::string(stored) == "text")
            Prefs::setString(GameEnum::levelUnlocked_twoPlayers, "12");
        else
            Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, std::stoi(stored));
        run.levels(N::two);
        auto& page = run.ls();
        EXPECT_FALSE(page.levels.at(0)->object().child(1)->activeSelf()) << "level 1 unlocked";
        EXPECT_TRUE(page.levels.at(1)->object().child(1)->activeSelf()) << "level 2 locked";
        run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level1", 0.35);
        EXPECT_TRUE(page.multiPlayerConnectingPage->activeSelf()) << "the lobby opens for level 1";
    }
}

TEST_F(LevelSelection, FourRacersUseTheirOwnCounterWithoutBadges) {
    run.open(true);
    // The two counters differ on purpose: with 9 and 3, a page reading the wrong one would show
    // levels 4 and 5 open.
    Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 9);
    Prefs::setInt(GameEnum::levelUnlocked_fourPlayers, 3);
    run.levels(N::four);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(locked(k), k > 3) << k;
        EXPECT_FALSE(badge(k)) << k;
    }
}

TEST_F(LevelSelection, ChoosingALevel) {
    struct Case {
        int level;
        bool opensLobby;
        bool interstitial;
    };
    // With two levels unlocked, level 1 opens the lobby directly, level 2 after an interstitial,
    // and level 6 is locked, so it shows the card but no lobby follows.
    for (Case c : {Case{1, true, false}, Case{2, true, true}, Case{6, false, true}}) {
        SCOPED_TRACE(c.level);
        MenuRun r;
        std::string err;
        r.open(true);
        Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 2);
        r.levels();
        auto& page = r.ls();
        ASSERT_TRUE(page.multiPlayerConnectingPage);
        ASSERT_TRUE(
            r.d().tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level" + std::to_string(c.level), err));
        r.d().advance(0.2);
        EXPECT_EQ(page.levelNumber, c.level);
        auto* card = MenuRun::card(eng::HouseAdKind::Interstitial);
        EXPECT_EQ(card != nullptr, c.interstitial);
        EXPECT_FALSE(page.multiPlayerConnectingPage->activeSelf()) << "the lobby opens 0.3 s after the choice";
        if (card) {
            // The menu stands still under the card; the lobby's 0.3 s run on once it is closed.
            r.d().advance(2.1);
            EXPECT_FALSE(page.multiPlayerConnectingPage->activeSelf());
            ASSERT_TRUE(r.d().tap(card->closeButton->path(), err)) << err;
            r.d().advance(0.2);
            EXPECT_FALSE(page.multiPlayerConnectingPage->activeSelf()) << "0.2 s of the menu's time since the choice";
        }
        // Both routes are now past the 0.3 s of menu time, so a lobby that is still closed means a
        // refusal and not a delay.
        r.d().advance(0.2);
        EXPECT_EQ(page.multiPlayerConnectingPage->activeSelf(), c.opensLobby);
        EXPECT_TRUE(page.object().activeInHierarchy()) << "the page stays under the lobby";
    }
}

TEST_F(LevelSelection, AllImagesAreAtFullSizeOneAndAHalfSecondsAfterOpening) {
    open(3);
    run.d().advance(0.05);
    EXPECT_LT(ls().levels[10]->object().localScale().x, 0.5f) << "late buttons are still popping in";
    run.d().advance(0.95);
    // Shrunk at 1.0 s and looked at again at 1.52 s: its own pop-in can no longer repair the size,
    // so the page has to set every card to full size at 1.5 s.
    ls().levels[0]->object().setLocalScale({0.7f, 0.7f, 1});  // long after its own pop-in ended
    run.d().advance(0.52);
    EXPECT_FLOAT_EQ(ls().levels[0]->object().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ls().levels[0]->object().localScale().y, 1.0f);
    run.d().advance(1.0);
    for (auto& img : ls().levels) {
        EXPECT_FLOAT_EQ(img->object().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(img->object().localScale().y, 1.0f);
    }
}

// A locked level is no dead button: its lock shakes (with the denied buzz) and no lobby opens; an
// open level does not shake.
TEST_F(LevelSelection, ALockedLevelShakesItsLockAndOpensNothing) {
    run.open();  // no advertising manager: its interstitial on a level past the first would hold the page
    Prefs::setInt(GameEnum::levelUnlocked_twoPlayers, 2);
    run.levels(N::two);
    run.d().advance(2.0);  // the cards have popped in
    auto refusalOf = [&](int level) { return ls().levels[size_t(level - 1)]->object().get<RefusalShake>(); };
    ASSERT_NE(refusalOf(5), nullptr);
    auto* lock = ls().levels[4]->object().child(LevelSelectionPage::kLockChild);
    // The rest position is noted before the press, as the shake moves the lock sideways and must
    // bring it back exactly here.
    const float restX = lock->localPosition().x;
    run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level5");
    EXPECT_TRUE(refusalOf(5)->showing());
    run.d().advance(0.1);
    EXPECT_NE(lock->localPosition().x, restX) << "the lock shakes";
    // 0.9 s after the press in all: the shake is over, and a lobby due after 0.3 s would be open
    // by now.
    run.d().advance(0.8);
    EXPECT_FLOAT_EQ(lock->localPosition().x, restX) << "and comes back to rest";
    EXPECT_FALSE(ls().multiPlayerConnectingPage->activeSelf());
    run.tap("Canvas/LevelSelectionPage/LevelsView/levelsContent/Level2");
    EXPECT_FALSE(refusalOf(2)->showing());
    run.d().advance(0.4);
    EXPECT_TRUE(ls().multiPlayerConnectingPage->activeSelf());
}

TEST_F(LevelSelection, ALevelOutsideTheListIsNeverRaced) {
    // A counter of 100 unlocks the whole list, so the refusals below come from the range and not
    // from a lock.
    open(100);
    ls().SelectLevel(16);
    ls().SelectLevel(0);
    run.d().advance(0.5);
    EXPECT_FALSE(ls().multiPlayerConnectingPage->activeSelf());
    // Neither call may leave its number behind, since levelNumber holds the level that was chosen.
    EXPECT_EQ(ls().levelNumber, 0);
}

}  // namespace
