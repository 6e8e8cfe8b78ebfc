#pragma once
// The game started headless in a fresh data folder on the menu scene, with an advertising service that
// records what the menu asks of it, for scene tests that drive the pages as a player would.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"

namespace test {

/// Stands in for the run's advertising service (found by its type name "AdManager"): counts calls.
class RecordingAds : public eng::Behaviour {
    ENGINE_BEHAVIOUR_NAMED(RecordingAds, "AdManager")
public:
    static inline std::map<std::string, int> calls;
    static inline std::map<std::string, int> rewardAtCall;
    int rewardadnum = 0;

    void record(const char* op) {
        ++calls[op];
        rewardAtCall[op] = rewardadnum;
    }
    void ShowInterstitial() { record("ShowInterstitial"); }
    void ShowRewarded() { record("ShowRewarded"); }
    void ShowBanner() { record("ShowBanner"); }
    void HideBanner() { record("HideBanner"); }
    void RateUS() { record("RateUS"); }
    void Morregames() { record("Morregames"); }
    void inspect(eng::Inspector& in) override { in("rewardadnum", rewardadnum); }
    static void describe(eng::TypeBuilder<RecordingAds>& t) {
        t.op("ShowInterstitial", &RecordingAds::ShowInterstitial);
        t.op("ShowRewarded", &RecordingAds::ShowRewarded);
        t.op("ShowBanner", &RecordingAds::ShowBanner);
        t.op("HideBanner", &RecordingAds::HideBanner);
        t.op("RateUS", &RecordingAds::RateUS);
        t.op("Morregames", &RecordingAds::Morregames);
    }
};

class MenuRun : public GameRun {
public:
    MenuRun() {
        RecordingAds::calls.clear();
        RecordingAds::rewardAtCall.clear();
        // Process-wide flags of the race and its result pages: each test starts as a fresh program.
        GameManager::cameFromMenu = false;
        LevelCompletePage::isLevelComplete = false;
        LevelFailPage::isLevelFail = false;
    }
    ~MenuRun() { GameManager::cameFromMenu = false; }

    /// Adds the recording advertising service, one object for the whole run as the real one is.
    RecordingAds& withAds() {
        auto* o = engine().world().create("AdManager");
        o->survivesLoad = true;
        ads_ = o->add<RecordingAds>();
        return *ads_;
    }
    /// Loads the menu scene and runs its first frames.
    void open() {
        std::string err;
        ASSERT_TRUE(d().load("MenuScene_KTB", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
        d().frames(2);
    }
    /// Whether the page (an object under the canvas) is shown.
    bool shown(const std::string& page) { return engine().world().find("Canvas/" + page) != nullptr; }
    /// The pages (the canvas's full-screen children) shown now, by name, in drawing order.
    std::string pagesShown() {
        std::string out;
        auto* canvas = engine().world().find("Canvas");
        for (size_t i = 0; canvas && i < canvas->childCount(); ++i) {
            auto* c = canvas->child(i);
            auto* r = c->get<eng::UIRect>();
            if (c->activeSelf() && r && r->fillParent) out += (out.empty() ? "" : " ") + c->name;
        }
        return out;
    }
    /// Taps a button by path and waits out the dispatcher's delay.
    void press(const std::string& target, double wait = 0.5) {
        std::string err;
        ASSERT_TRUE(d().tap(target, err)) << err;
        d().advance(wait);
    }
    RecordingAds* ads() { return ads_; }

private:
    RecordingAds* ads_ = nullptr;
};

}  // namespace test
