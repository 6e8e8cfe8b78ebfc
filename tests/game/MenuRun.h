#pragma once
// The menu scene started headless in a fresh data folder, as a fresh program, for scene tests that walk
// the pages the way a player does, from the main menu to a race: the mode, the garage, the levels, the
// lobby, then the race it asks for. One harness for every such test (garage, lobby, menu, pad, ghost).
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "ads/AdManager.h"
#include "engine/ads/HouseAds.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "lobby/AvatarSelection.h"
#include "lobby/Multiplayerpage.h"
#include "menu/LevelSelectionPage.h"
#include "menu/ModeSelection.h"
#include "menu/PageHandler.h"
#include "menu/RaceChoice.h"
#include "menu/UpgradePage.h"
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
    using N = ModeSelection::NoOfRacers;

    explicit MenuRun(uint64_t seed = 1) : GameRun(seed) {
        RecordingAds::calls.clear();
        RecordingAds::rewardAtCall.clear();
        // Process-wide flags of the race and its result pages: each test starts as a fresh program.
        GameManager::cameFromMenu = false;
        LevelCompletePage::isLevelComplete = false;
        LevelFailPage::isLevelFail = false;
        LevelSelectionPage::showingMine = false;
        // The pages of an earlier test's menu: no test may find them (a page that never started in
        // this test must read as never started).
        ModeSelection::_instance.reset();
        UpgradePage::_instance.reset();
        LevelSelectionPage::_instance.reset();
        Multiplayerpage::_instance.reset();
    }
    ~MenuRun() { GameManager::cameFromMenu = false; }

    // ---- Advertising ----

    /// Adds a recording stand-in for the advertising service, one object for the whole run as the real
    /// one is (call it before `open`).
    RecordingAds& withRecordingAds() {
        auto* o = engine().world().create("AdManager");
        o->survivesLoad = true;
        recording_ = o->add<RecordingAds>();
        return *recording_;
    }
    RecordingAds* recordingAds() { return recording_; }
    /// The run's own advertising manager on the game's house ads (a rewarded video pays 5 s after it
    /// starts), as the start scene makes it; loading the menu again keeps the one manager of the run.
    /// Without `open(true)`, nullptr.
    AdManager* adManager = nullptr;

    // ---- The way to a race ----

    /// Loads "MenuScene_KTB" (again: a next start of the menu) and runs its first two frames; with
    /// `houseAds` the run's advertising manager is made first (see `adManager`).
    void open(bool houseAds = false) {
        uncapAds();  // the menu's own ad rules are under test, not the service's cap
        std::string err;
        ASSERT_TRUE(d().load("MenuScene_KTB", err)) << err;
        ASSERT_TRUE(engine().sceneError().empty()) << engine().sceneError();
        if (houseAds && !AdManager::_instance.exists()) engine().world().create("AdManager")->add<AdManager>();
        if (houseAds) adManager = AdManager::Instance();
        d().frames(2);
    }
    /// A player who completed the profile earlier.
    static void profileDone(const std::string& name) {
        eng::Prefs::setInt("entername", 1);
        eng::Prefs::setString("playername", name);
    }
    /// The garage as the mode selection page opens it, for a race of `mode`.
    void garage(N mode = N::two) {
        chooseMode(mode);
        PageHandler::_instance->call("Open_Upgrade");
        d().frames(2);
    }
    /// The level selection page for a race of `mode`, as the garage's select button opens it.
    void levels(N mode = N::two) {
        chooseMode(mode);
        PageHandler::_instance->call("Open_LevelSelection");
        d().frames(1);
    }
    /// The level selection for `mode`, then level 1, which opens the lobby 0.3 s later.
    void openLobby(N mode) {
        levels(mode);
        ASSERT_TRUE(GameManager::cameFromMenu) << "the main menu marks races as started from the menu";
        ASSERT_TRUE(call("LevelSelectionPage.SelectLevel", 1));
        d().advance(0.3);
        d().frames(1);
        ASSERT_TRUE(visible("MultiplayerPage")) << "the lobby opens 0.3 s after the level";
    }
    /// Lets the lobby fill (every opponent within 15 s) and the race scene load and build its grid;
    /// the race's controller, or nullptr (a test failure) when no race came. The menu stands still
    /// under an interstitial: the player closes it once it can be closed.
    GameManager* toRace() {
        for (int i = 0; i < 200 && engine().sceneName() != "GameScene"; ++i) {
            auto* ads = eng::HouseAds::current();
            auto* shownCard = ads ? ads->shownCard() : nullptr;
            if (shownCard && shownCard->closeButton->activeInHierarchy()) tap(shownCard->closeButton->path());
            d().advance(0.1);
        }
        EXPECT_EQ(engine().sceneName(), "GameScene");
        d().frames(3);
        return GameManager::_instance.exists() ? GameManager::_instance.get() : nullptr;
    }

    // ---- Input, as a player gives it ----

    /// Taps an object by path or name: down now, up (and the click) in the next frame; then lets
    /// `seconds` pass when given.
    void tap(const std::string& target, double seconds = 0) {
        ASSERT_TRUE(d().tap(target, err_)) << err_;
        if (seconds > 0)
            d().advance(seconds);
        else
            d().frames(1);
    }
    bool canTap(const std::string& target) { return d().tap(target, err_); }
    /// Taps a button and waits out the dispatcher's delay.
    void press(const std::string& target, double wait = 0.5) { tap(target, wait); }
    void type(const std::string& text) { ASSERT_TRUE(d().type(text, err_)) << err_; }
    bool call(const std::string& targetDotOp, const eng::OpArg& arg = {}) {
        const bool ok = d().call(targetDotOp, arg, err_);
        EXPECT_TRUE(ok) << err_;
        return ok;
    }

    // ---- What the player sees ----

    UpgradePage& up() { return *UpgradePage::_instance.get(); }
    LevelSelectionPage& ls() { return *LevelSelectionPage::_instance.get(); }
    Multiplayerpage& lobby() { return *engine().world().findOfType<Multiplayerpage>(); }
    AvatarSelection& profile() { return *AvatarSelection::instance.get(); }
    std::string scene() { return d().text("scene"); }
    /// Whether the object (path or name) is shown: active with every parent.
    bool visible(const std::string& target) { return d().number(target + ":visible") != 0; }
    static bool shown(const eng::Handle<eng::SceneObject>& o) { return o && o->activeInHierarchy(); }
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
    /// The full-screen ad of that kind on screen, or nullptr.
    static eng::HouseAdCard* card(eng::HouseAdKind kind) {
        auto* h = eng::HouseAds::current();
        auto* c = h ? h->shownCard() : nullptr;
        return c && c->kind == kind ? c : nullptr;
    }

private:
    // The racer count as the mode page's buttons set it (the page starts when first shown).
    void chooseMode(N mode) {
        if (!ModeSelection::_instance.exists()) {
            PageHandler::_instance->call("Open_ModeSelectionPage");
            d().frames(1);
        }
        ModeSelection::_instance->noOfRacers = mode;
        RaceChoice::mode = mode;
    }
    RecordingAds* recording_ = nullptr;
    std::string err_;
};

}  // namespace test
