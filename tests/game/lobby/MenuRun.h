#pragma once
// Starts the game headless in a fresh data folder on the menu scene, for tests that play the profile
// page and the lobby the way a player would.
#include <string>

#include <gtest/gtest.h>

#include "game/RaceFixture.h"
#include "engine/core/Engine.h"
#include "lobby/AvatarSelection.h"
#include "lobby/Multiplayerpage.h"
#include "menu/ModeSelection.h"
#include "race/GameManager.h"

namespace test {

class MenuRun : public GameRun {
public:
    explicit MenuRun(uint64_t seed = 1) : GameRun(seed) {}

    /// Loads "MenuScene_KTB" (again: a next start of the menu).
    void open() {
        std::string err;
        ASSERT_TRUE(d().load("MenuScene_KTB", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
        d().frames(1);
    }
    /// A player who completed the profile earlier.
    void profileDone(const std::string& name) {
        eng::Prefs::setInt("entername", 1);
        eng::Prefs::setString("playername", name);
    }
    /// Chooses the race mode on its page, then level 1, which opens the lobby 0.3 s later.
    void openLobby(ModeSelection::NoOfRacers mode) {
        ASSERT_TRUE(call("PageHandler.Open_ModeSelectionPage"));
        ASSERT_NE(ModeSelection::_instance.get(), nullptr);
        ModeSelection::_instance->noOfRacers = mode;
        RaceChoice::mode = mode;
        ASSERT_TRUE(call("PageHandler.Open_LevelSelection"));
        d().frames(1);
        ASSERT_TRUE(GameManager::cameFromMenu) << "the main menu marks races as started from the menu";
        ASSERT_TRUE(call("LevelSelectionPage.SelectLevel", 1));
        d().advance(0.3);
        d().frames(1);
        ASSERT_TRUE(visible("MultiplayerPage")) << "the lobby opens 0.3 s after the level";
    }
    /// A tap as a player makes it: down now, up (and the click) in the next frame.
    void tap(const std::string& target) {
        std::string err;
        ASSERT_TRUE(d().tap(target, err)) << err;
        d().frames(1);
    }
    void type(const std::string& text) {
        std::string err;
        ASSERT_TRUE(d().type(text, err)) << err;
    }
    bool call(const std::string& targetDotOp, const eng::OpArg& arg = {}) {
        std::string err;
        bool ok = d().call(targetDotOp, arg, err);
        EXPECT_TRUE(ok) << err;
        return ok;
    }
    Multiplayerpage& lobby() { return *eng::engine().world().findOfType<Multiplayerpage>(); }
    AvatarSelection& profile() { return *AvatarSelection::instance.get(); }
    std::string scene() { return d().text("scene"); }
    /// Whether the object (path or name) is shown: active with every parent.
    bool visible(const std::string& target) { return d().number(target + ":visible") != 0; }
};

}  // namespace test
