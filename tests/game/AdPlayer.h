#pragma once
// A player at the game for a long session, headless: through the menus to races and back, closing every
// full-screen ad once it can be closed (half a second after its close button shows, a rewarded video
// once it has paid), as the play-throughs were played. It writes down each card: its kind, when it
// came (in the session's real seconds and in seconds of play, the time not spent under a card) and what
// the game was doing under it. It uses only what every build of the game offers, so the same session
// can be run on an older build to compare.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/HouseAds.h"
#include "engine/ui/Button.h"
#include "lobby/Multiplayerpage.h"
#include "race/GameManager.h"
#include "race/RaceAutopilot.h"
#include "race/RaceManager.h"

namespace test {

class AdPlayer {
public:
    struct Card {
        eng::HouseAdKind kind;
        double at;  // real seconds into the session
        double playAt;  // seconds of play before it
        std::string under;  // scene, and "lobby" / "countdown" / "typing" when the game was busy so
    };
    static constexpr double kStep = 0.1;
    static constexpr double kReaction = 0.5;

    explicit AdPlayer(GameRun& run) : run_(run) {}

    eng::Driver& d() { return run_.d(); }
    double now() const { return now_; }
    double played() const { return now_ - underCards_; }
    const std::vector<Card>& cards() const { return cards_; }
    /// Set while the player types, so a card that comes then is marked "typing".
    bool typing = false;

    /// Lets `seconds` pass, dealing with every card that comes.
    void wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            d().advance(kStep);
            now_ += kStep;
            watchCards();
        }
    }
    /// Waits up to `limit` seconds until `done` holds; false when it never did.
    bool waitFor(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return true;
            wait(kStep);
        }
        return done();
    }
    /// A player taps only what they can see: any card on screen is dealt with first.
    void tap(const std::string& target) {
        clearCards();
        std::string err;
        ASSERT_TRUE(d().tap(target, err)) << err;
        wait(kStep);
    }
    /// Taps the first active object of that name, if there is one.
    bool tapVisible(const std::string& name) {
        clearCards();
        eng::SceneObject* found = nullptr;
        run_.engine().world().forEachObject(
            [&](eng::SceneObject& o) {
                if (!found && o.name == name && o.activeInHierarchy()) found = &o;
            },
            false);
        if (!found) return false;
        tap(found->path());
        return true;
    }
    void type(const std::string& text) {
        clearCards();
        typing = true;
        for (char c : text) {
            std::string err;
            ASSERT_TRUE(d().type(std::string(1, c), err)) << err;
            wait(0.4);
        }
        typing = false;
    }

    /// Rides the race on the autopilot until the player's result (or fail) page, `limit` seconds at
    /// most; with `restartAfter` > 0 it restarts the race that long after its start, once.
    void race(double limit, double restartAfter = -1) {
        ASSERT_TRUE(waitFor([&] { return GameManager::_instance.exists(); }, 30)) << "no race";
        tapVisible("ContinueButton");  // the help page before the first race
        RaceAutopilot pilot(d());
        double raced = 0;
        for (double t = 0; t < limit; t += kStep) {
            auto* rm = RaceManager::_instance.exists() ? RaceManager::_instance.get() : nullptr;
            if (finished()) break;
            if (rm && rm->isRaceStarted && !card()) {
                pilot.step();
                raced += kStep;
                if (restartAfter > 0 && raced >= restartAfter) {
                    pilot.releaseAll();
                    restartAfter = -1;
                    tapVisible("RestartButton");
                    ASSERT_TRUE(waitFor([] { return GameManager::_instance.exists(); }, 10));
                    raced = 0;
                    continue;
                }
            }
            wait(kStep);
        }
        pilot.releaseAll();
        wait(2.0);
        // The result page goes on to the menu; the fail page only home.
        if (!tapVisible("ContinueButton")) tapVisible("HomeButton");
        waitFor([&] { return run_.engine().sceneName() == "MenuScene_KTB"; }, 10);
        wait(1.0);
    }

    /// Closes whatever card is on screen, as soon as it can be closed.
    void clearCards() {
        for (int guard = 0; card() && guard < 200; ++guard) wait(kStep);
    }

private:
    static eng::HouseAdCard* card() {
        auto* h = eng::HouseAds::current();
        return h ? h->shownCard() : nullptr;
    }
    bool finished() const {
        auto* gm = GameManager::_instance.exists() ? GameManager::_instance.get() : nullptr;
        if (!gm) return false;
        for (const char* page : {"ContinueButton", "HomeButton"}) {
            bool shown = false;
            run_.engine().world().forEachObject(
                [&](eng::SceneObject& o) {
                    if (o.name == page && o.activeInHierarchy() && o.parent() && o.parent()->name == "Card" &&
                        o.path().find("HelpImg") == std::string::npos)
                        shown = true;
                },
                false);
            if (shown) return true;
        }
        return false;
    }
    std::string busy() const {
        std::string s = run_.engine().sceneName();
        if (typing) s += " typing";
        if (Multiplayerpage::_instance.exists() && Multiplayerpage::_instance->isActiveAndEnabled()) s += " lobby";
        if (GameManager::_instance.exists()) {
            const double t = GameManager::_instance->countdownTime();
            if (t >= 0 && t < GameManager::kCountdownLength) s += " countdown";
        }
        return s;
    }
    static int shownSoFar() {
        auto* h = eng::HouseAds::current();
        if (!h) return 0;
        const eng::AdShowCounts& n = h->counts();
        return n.interstitials + n.rewarded + n.appOpen;
    }
    void watchCards() {
        eng::HouseAdCard* c = card();
        if (const int shown = shownSoFar(); shown != shown_) {
            shown_ = shown;
            closable_ = -1;
            if (c) cards_.push_back({c->kind, now_, played(), busy()});
        }
        if (!c) return;
        underCards_ += kStep;
        const bool canClose = c->closeButton && c->closeButton->activeInHierarchy() &&
                              (c->kind != eng::HouseAdKind::Rewarded || c->earned);
        if (canClose && closable_ < 0) closable_ = now_;
        if (canClose && now_ - closable_ >= kReaction) {
            std::string err;
            EXPECT_TRUE(d().tap(c->closeButton->path(), err)) << err;
        }
    }

    GameRun& run_;
    double now_ = 0, underCards_ = 0, closable_ = -1;
    int shown_ = 0;
    std::vector<Card> cards_;
};

}  // namespace test
