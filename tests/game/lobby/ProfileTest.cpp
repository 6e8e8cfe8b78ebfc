// The profile page: a name typed with the keyboard, an avatar picked with the mouse, the error strip,
// and what the store keeps for the next start.
#include <gtest/gtest.h>

#include "../MenuRun.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/render/TextMesh3D.h"
#include "race/BikeManDetails.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"

using eng::Prefs;

namespace {

const char* kPage = "AvatarSelectionPage";
const char* kStrip = "ErrorStrip";

// Opening the menu once is enough to create the avatar key. Its value 0 stands for no avatar,
// which is why picked avatars are stored from 1 upwards.
TEST(Profile, FirstLaunchShowsThePageWithNoAvatarChosen) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    EXPECT_TRUE(Prefs::hasKey("playerimage"));
    EXPECT_EQ(Prefs::getInt("playerimage"), 0);
    EXPECT_TRUE(run.visible(kPage));
    EXPECT_FALSE(run.visible("TickMark")) << "no avatar carries the tick";
    EXPECT_FALSE(run.profile().myImage);
    EXPECT_EQ(run.profile().allSprites.size(), 8u);
    EXPECT_FALSE(run.visible(kStrip));
}

// Each case gets a fresh game, so nothing stored by one can hide a missing check in the next. With
// name and avatar both missing the name's message must win, and a refused press must leave both
// profile keys unwritten.
TEST(Profile, ContinueTestsTheNameBeforeTheAvatarAndStoresNothing) {
    struct Case {
        const char* name;
        int avatar;  // 0: none picked
        const std::string& message;
    };
    const Case cases[] = {
        {"", 0, AvatarSelection::kNoName},
        {"", 2, AvatarSelection::kNoName},
        {"Rider", 0, AvatarSelection::kNoAvatar},
        {" ", 0, AvatarSelection::kNoAvatar},  // blanks are a name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "' avatar " + std::to_string(c.avatar));
        test::MenuRun run;
        ASSERT_NO_FATAL_FAILURE(run.open());
        run.tap("NameField");
        run.type(c.name);
        if (c.avatar) {
            run.tap("Avatar" + std::to_string(c.avatar));
        }
        run.tap("ContinueButton");
        run.d().frames(1);
        EXPECT_TRUE(run.visible(kStrip));
        EXPECT_EQ(run.d().text("ErrorTxt:text"), c.message);
        EXPECT_TRUE(run.visible(kPage));
        EXPECT_FALSE(Prefs::hasKey("entername"));
        EXPECT_FALSE(Prefs::hasKey("playername"));
    }
}

// The first press starts the 5 s. The second, at about 2 s, changes the text but neither extends
// the time nor shows the strip again when its own 5 s end at about 7 s; the last check is at about
// 7.6 s.
TEST(Profile, TheStripHidesFiveSecondsAfterTheFirstOfTwoPresses) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.tap("ContinueButton");
    run.d().advance(2.0);
    run.tap("NameField");
    run.type("Ann");
    // A name is there now but still no avatar, so this press gives the other message, which makes
    // the change of text visible.
    run.tap("ContinueButton");
    run.d().frames(2);
    EXPECT_EQ(run.d().text("ErrorTxt:text"), AvatarSelection::kNoAvatar) << "the text shows the latest message";
    run.d().advance(2.8);  // 4.8 s after the first press
    EXPECT_TRUE(run.visible(kStrip));
    run.d().advance(0.3);  // 5.1 s
    EXPECT_FALSE(run.visible(kStrip));
    run.d().advance(2.5);  // past the second routine's end: still hidden
    EXPECT_FALSE(run.visible(kStrip));
}

// Plays the page through and then loads the menu a second time in the same run, so the stored
// values are all that the second page can restore from.
TEST(Profile, AvatarThreeAndAnnAreStoredAndTheAvatarIsRestoredAtTheNextStart) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.tap("NameField");
    auto* field = eng::engine().world().find("NameField")->get<eng::InputField>();
    ASSERT_TRUE(field->focused());
    ASSERT_TRUE(field->caret);
    EXPECT_TRUE(field->caret->enabled() && field->caret->isActiveAndEnabled()) << "the field shows where typing goes";
    run.type("Ann");
    run.tap("Avatar3");
    // There is one tick mark for all avatars; choosing one moves it under that avatar, so its
    // parent tells which is chosen.
    eng::SceneObject* tick = run.profile().tickMark.get();
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->parent(), eng::engine().world().find("Avatar3")) << "the tick follows the chosen avatar";
    EXPECT_TRUE(tick->activeInHierarchy());
    EXPECT_EQ(run.profile().imgInt, 3);
    run.tap("ContinueButton");
    EXPECT_EQ(Prefs::getInt("playerimage"), 3);
    EXPECT_EQ(Prefs::getString("playername"), "Ann");
    EXPECT_EQ(Prefs::getInt("entername"), 1);
    EXPECT_FALSE(run.visible(kPage));

    ASSERT_NO_FATAL_FAILURE(run.open());
    EXPECT_FALSE(run.visible(kPage)) << "a completed profile is not asked for again";
    AvatarSelection& again = run.profile();
    ASSERT_TRUE(again.myImage);
    // The stored number counts from 1 and the sprite list from 0, so 3 restores allSprites[2].
    EXPECT_EQ(again.myImage.get(), again.allSprites[2].get());
    // imgInt holds a choice made on the page since it was loaded. Restoring the picture does not
    // set it, so it is 0 here although an avatar is known.
    EXPECT_EQ(again.imgInt, 0);
}

// The name field is tapped last so that it has the focus when Return arrives.
TEST(Profile, EnterContinuesLikeTheButton) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.tap("Avatar5");
    run.tap("NameField");
    run.type("Kit");
    std::string err;
    ASSERT_TRUE(run.d().key("Return", err)) << err;
    run.d().frames(2);
    EXPECT_EQ(Prefs::getString("playername"), "Kit");
    EXPECT_EQ(Prefs::getInt("playerimage"), 5);
    EXPECT_FALSE(run.visible(kPage));
}

// The name is written by the first save only, while the avatar is written by each one. After the
// second save the store therefore holds Ann with avatar 6, not Bob.
TEST(Profile, ALaterSaveKeepsTheFirstNameAndTakesTheNewAvatar) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.tap("NameField");
    run.type("Ann");
    run.tap("Avatar1");
    run.tap("ContinueButton");
    ASSERT_EQ(Prefs::getString("playername"), "Ann");

    // The page is hidden after the first save and cannot be tapped, so the text is set and the
    // page's methods are called directly.
    eng::engine().world().findAny("NameField")->get<eng::InputField>()->setText("Bob");
    run.profile().SelectAvatar(6);
    run.profile().ContinueBtnClick();
    EXPECT_EQ(Prefs::getString("playername"), "Ann");
    EXPECT_EQ(Prefs::getInt("playerimage"), 6);
}

// Skipping counts as completing: the page is marked as done without a name or an avatar. The key
// check tells a stored empty name from a name that was not stored at all.
TEST(Profile, SkipCompletesThePageWithAnEmptyNameAndOpensTheModes) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    run.tap("SkipButton");
    run.d().frames(1);
    EXPECT_EQ(Prefs::getInt("entername"), 1);
    EXPECT_TRUE(Prefs::hasKey("playername"));
    EXPECT_EQ(Prefs::getString("playername"), "");
    EXPECT_EQ(Prefs::getInt("playerimage"), 0);
    EXPECT_TRUE(run.visible("ModeSelection")) << "the mode selection page opens";
    EXPECT_FALSE(run.visible(kPage));
}

// A player who skipped the profile rides as "YOU" wherever a racer's name is drawn: the lobby's slot,
// the rank board, the distance list and the plate over the bike. The store keeps the empty name.
TEST(Profile, ASkippedNameIsDrawnAsYou) {
    test::MenuRun run;
    ASSERT_NO_FATAL_FAILURE(run.open());
    Prefs::setString("help", "false");
    run.tap("SkipButton");
    ASSERT_NO_FATAL_FAILURE(run.openLobby(ModeSelection::NoOfRacers::four));
    EXPECT_EQ(run.lobby().playerName->text, "YOU");
    ASSERT_NE(run.toRace(), nullptr);
    run.d().advance(6.5);  // the countdown, then the board's first updates
    auto* me = RaceManager::_instance->myPlayer.get();
    ASSERT_NE(me, nullptr);
    // The racer itself keeps the empty name; YOU is put in only where a name is drawn, so it
    // reaches neither the racer's data nor the store.
    EXPECT_EQ(me->name, "");
    EXPECT_EQ(Prefs::getString("playername"), "");
    // The race is under way and the player may hold any of the four places, so a row with any rank
    // from 1 to 4 counts.
    bool onBoard = false;
    for (auto& row : RankManager::instance->txtRanks)
        for (int k = 1; k <= 4; ++k) onBoard |= row->text == std::to_string(k) + " . YOU";
    EXPECT_TRUE(onBoard);
    // Compares only the start of the text, because the distance after it changes as the race goes
    // on.
    EXPECT_EQ(me->distanceTxt->text.rfind("YOU : ", 0), 0u) << me->distanceTxt->text;
    EXPECT_EQ(me->meshText->text, "YOU");
}

}  // namespace
