// Leaving the lobby before the race is requested: the BACK button, Escape and a pad's B each return to
// the level page and no race loads; a lobby opened again still ends in the race; once the race is
// requested there is no way back.
#include <gtest/gtest.h>

#include <functional>

#include "../MenuRun.h"

using Mode = ModeSelection::NoOfRacers;

namespace {

struct Way {
    const char* what;
    std::function<void(test::MenuRun&)> leave;
};

void press(test::MenuRun& run, bool ok, const std::string& err) {
    ASSERT_TRUE(ok) << err;
    run.d().frames(2);
}

const Way kWays[] = {
    {"BACK button", [](test::MenuRun& run) { run.tap("Canvas/MultiplayerPage/BackButton"); }},
    {"Escape",
     [](test::MenuRun& run) {
         std::string err;
         press(run, run.d().key("Escape", err), err);
     }},
    {"pad B",
     [](test::MenuRun& run) {
         std::string err;
         ASSERT_TRUE(run.d().padConnect(0, "Test Pad", err)) << err;
         press(run, run.d().padPress(0, "B", err), err);
     }},
};

TEST(LobbyLeave, EachWayBackReturnsToTheLevelPageAndNoRaceLoadsUntilTheLobbyIsOpenedAgain) {
    for (const Way& way : kWays)
        for (double after : {0.5, 6.0}) {  // before the player connects, and with some opponents connected
            SCOPED_TRACE(std::string(way.what) + " after " + std::to_string(after) + " s");
            test::MenuRun run;
            run.profileDone("Ria");
            run.open();
            run.openLobby(Mode::six);
            run.d().advance(after);
            ASSERT_FALSE(run.lobby().canStartGame);
            way.leave(run);
            EXPECT_FALSE(run.visible("MultiplayerPage"));
            EXPECT_TRUE(run.visible("LevelSelectionPage"));
            run.d().advance(20);
            EXPECT_EQ(run.scene(), "MenuScene_KTB") << "a race loaded after the player left the lobby";
            EXPECT_FALSE(Multiplayerpage::_instance->canStartGame);

            // Opened again, the lobby connects everyone (also the opponents cut off mid-connection) and races.
            ASSERT_TRUE(run.call("LevelSelectionPage.SelectLevel", 1));
            run.d().advance(0.4);
            ASSERT_TRUE(run.visible("MultiplayerPage"));
            EXPECT_FALSE(run.lobby().isConnected) << "the player's slot starts over";
            for (int s = 0; s < 20 && run.scene() != "GameScene"; ++s) run.d().advance(1);
            EXPECT_EQ(run.scene(), "GameScene");
        }
}

TEST(LobbyLeave, OnceTheRaceIsRequestedNoWayBackWorks) {
    test::MenuRun run;
    run.profileDone("Ria");
    run.open();
    run.openLobby(Mode::two);
    while (!run.lobby().canStartGame && run.scene() == "MenuScene_KTB") run.d().frames(1);
    ASSERT_TRUE(run.lobby().canStartGame);
    ASSERT_EQ(run.scene(), "MenuScene_KTB") << "the request comes 1 s before the race loads";
    std::string err;
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().frames(1);
    EXPECT_TRUE(run.visible("MultiplayerPage"));
    std::string tapErr;
    EXPECT_FALSE(run.d().tap("Canvas/MultiplayerPage/BackButton", tapErr)) << "the BACK button still accepts presses";
    run.d().advance(1.5);
    EXPECT_EQ(run.scene(), "GameScene");
}

}  // namespace
