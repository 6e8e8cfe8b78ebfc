#pragma once
// Launches of the game, headless, one after another on the same data folder (as a player starting the
// game again), each opening the start scene.
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/ads/HouseAds.h"
#include "../RaceFixture.h"
#include "engine/prefs/Prefs.h"

namespace test {

class Launches : public GameRun {
public:
    /// Quits the running game (if any) and starts it again on the start scene. The house-ad service's
    /// frequency cap is off: these launches test the game's own ad rules.
    void launch(const std::string& ads = "house") {
        uncapAds();
        restart(ads);
        std::string err;
        ASSERT_TRUE(d().load("StartScene", err)) << err;
    }
    eng::AdService& ads() { return app().ads(); }

    /// The full-screen ad card on screen, or nullptr.
    eng::HouseAdCard* card() {
        auto* h = eng::HouseAds::current();
        return h ? h->shownCard() : nullptr;
    }
    /// Taps the close button of the full-screen card on screen.
    void closeCard() {
        auto* c = card();
        ASSERT_NE(c, nullptr) << "no ad card on screen";
        tap(c->closeButton->path());
    }
    int coins() { return eng::Prefs::getInt("totalCoins"); }
    bool active(const std::string& target) {
        const eng::Value v = d().get(target + ":active");
        const bool* b = v.as<bool>();
        return b && *b;
    }
    /// Taps, and runs the frame the press is in and the one after its click, at whose end a card it
    /// asked for appears.
    void tap(const std::string& target) {
        std::string err;
        ASSERT_TRUE(d().tap(target, err)) << err;
        d().frames(2);
    }
};

}  // namespace test
