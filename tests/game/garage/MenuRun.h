#pragma once
// The menu scene started headless in a fresh data folder, with the run's advertising manager on the
// game's own house ads (a rewarded video pays 5 s after it starts).
#include <string>

#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "ads/AdManager.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/World.h"
#include "menu/LevelSelectionPage.h"
#include "menu/ModeSelection.h"
#include "menu/PageHandler.h"
#include "menu/UpgradePage.h"
#include "race/GameManager.h"

namespace test {

class MenuRun : public GameRun {
public:
    ~MenuRun() { GameManager::cameFromMenu = false; }

    /// Loads the menu scene (with the advertising manager the start scene makes, unless `withAds` is
    /// false); loading it again keeps the one manager of the run.
    void open(bool withAds = true) {
        std::string err;
        ASSERT_TRUE(d().load("MenuScene_KTB", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
        if (withAds && !AdManager::_instance.exists()) engine().world().create("AdManager")->add<AdManager>();
        ads = AdManager::Instance();
        d().frames(2);
    }
    /// The garage as the mode selection page opens it.
    void garage(ModeSelection::NoOfRacers mode = ModeSelection::NoOfRacers::two) {
        mode_(mode);
        PageHandler::_instance->Open_Upgrade();
        d().frames(2);
    }
    /// The level selection page for a race mode, as the garage's select button opens it.
    void levels(ModeSelection::NoOfRacers mode = ModeSelection::NoOfRacers::two) {
        mode_(mode);
        PageHandler::_instance->Open_LevelSelection();
        d().frames(1);
    }
    /// Taps a button of the page by its name, then lets `seconds` pass.
    void tap(const std::string& path, double seconds = 0.05) {
        ASSERT_TRUE(d().tap(path, err_)) << err_;
        d().advance(seconds);
    }
    bool canTap(const std::string& path) { return d().tap(path, err_); }

    UpgradePage& up() { return *UpgradePage::_instance.get(); }
    LevelSelectionPage& ls() { return *LevelSelectionPage::_instance.get(); }
    static bool shown(const eng::Handle<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }

    /// The full-screen ad of that kind on screen, or nullptr.
    static eng::HouseAdCard* card(eng::HouseAdKind kind) {
        auto* h = eng::HouseAds::current();
        auto* c = h ? h->shownCard() : nullptr;
        return c && c->kind == kind ? c : nullptr;
    }

    AdManager* ads = nullptr;

private:
    // The mode page is where the player picks the racer count; it starts when first shown.
    void mode_(ModeSelection::NoOfRacers mode) {
        if (!ModeSelection::_instance.exists()) {
            PageHandler::_instance->Open_ModeSelectionPage();
            d().frames(1);
        }
        ModeSelection::_instance->noOfRacers = mode;
        RaceChoice::mode = mode;
    }
    std::string err_;
};

}  // namespace test
