#pragma once
// The menu scene started headless in a fresh data folder, with a stand-in advertising service that
// records what the pages ask of it and can pay a rewarded video the way the real service reports it.
#include <string>

#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "engine/core/World.h"
#include "menu/LevelSelectionPage.h"
#include "menu/ModeSelection.h"
#include "menu/PageHandler.h"
#include "menu/UpgradePage.h"
#include "race/GameManager.h"

namespace fake {
/// Stands in for the advertising service: counts requests and keeps the reward code.
class AdManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(AdManager)
public:
    int rewardadnum = 0;
    int interstitials = 0;
    int rewarded = 0;
    void ShowInterstitial() { ++interstitials; }
    void ShowRewarded() { ++rewarded; }
    /// The video was watched to the end: the reward goes to the page that asked for it.
    void PayReward() {
        if (rewardadnum == UpgradePage::kVideoUnlockReward && UpgradePage::_instance.exists())
            UpgradePage::_instance->videobikereward();
    }
    void inspect(eng::Inspector& in) override { in("rewardadnum", rewardadnum); }
    static void describe(eng::TypeBuilder<AdManager>& t) {
        t.op("ShowInterstitial", &AdManager::ShowInterstitial);
        t.op("ShowRewarded", &AdManager::ShowRewarded);
    }
};
}  // namespace fake

namespace test {

class MenuRun : public GameRun {
public:
    ~MenuRun() { GameManager::cameFromMenu = false; }

    /// Loads the menu scene (with the stand-in ad service unless `withAds` is false).
    void open(bool withAds = true) {
        std::string err;
        ASSERT_TRUE(d().load("MenuScene_KTB", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
        if (withAds) {
            auto* o = engine().world().create("AdManager");
            ads = o->add<fake::AdManager>();
        }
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

    fake::AdManager* ads = nullptr;

private:
    // The mode page is where the player picks the racer count; it starts when first shown.
    void mode_(ModeSelection::NoOfRacers mode) {
        if (!ModeSelection::_instance.exists()) {
            PageHandler::_instance->Open_ModeSelectionPage();
            d().frames(1);
        }
        ModeSelection::_instance->noOfRacers = mode;
    }
    std::string err_;
};

}  // namespace test
