#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "bike/DirtBikeController.h"
#include "race/GameManager.h"
#include "race/RaceAutopilot.h"

namespace {

using test::GameRun;
using test::Mode;

// The autopilot finds its buttons once and keeps pressing those; a button taken out of the scene
// and put back (a new object under the same name) is found again.
TEST(Autopilot, PressesTheControlsItFoundAndFindsARebuiltButtonAgain) {
    GameRun run;
    run.race(Mode::onePlayer, 1, 0);
    run.d().frames(2);
    std::string err;
    ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
    auto* bike = GameManager::_instance->currentPlayerBike->get<DirtBikeController>();
    ASSERT_NE(bike, nullptr);
    RaceAutopilot pilot(run.d());
    auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot.step();
            run.d().frames(1);
        }
    };
    drive(20);
    EXPECT_GT(bike->_vertical, 0.0f) << "the throttle button is held";
    pilot.releaseAll();
    run.d().frames(2);
    EXPECT_EQ(bike->_vertical, 0.0f) << "and let go";

    // The throttle button replaced by a copy of itself: the copy is the one pressed from now on.
    eng::SceneObject* old = run.d().find("ForwardInput", err);
    ASSERT_NE(old, nullptr) << err;
    eng::SceneObject* copy = run.engine().world().instantiate(*old, old->parent());
    ASSERT_NE(copy, nullptr);
    copy->setPosition(old->position());
    run.engine().world().destroyImmediate(old);
    drive(20);
    EXPECT_GT(bike->_vertical, 0.0f) << "the rebuilt throttle button is held";
}

// The throttle rider holds the throttle and nothing else; the booster rider fires the booster.
TEST(Autopilot, TheThrottleRiderNeverLeansNorBoostsAndTheBoosterRiderBoosts) {
    for (auto style : {RaceAutopilot::Style::throttle, RaceAutopilot::Style::booster}) {
        SCOPED_TRACE(RaceAutopilot::styleName(style));
        GameRun run;
        run.race(Mode::onePlayer, 6, 0);
        run.d().frames(2);
        std::string err;
        ASSERT_TRUE(run.d().call("RaceManager.StartRace", {}, err)) << err;
        auto* bike = GameManager::_instance->currentPlayerBike->get<DirtBikeController>();
        ASSERT_NE(bike, nullptr);
        RaceAutopilot pilot(run.d(), style);
        bool leaned = false, boosted = false;
        for (int i = 0; i < 900; ++i) {
            pilot.step();
            run.d().frames(1);
            leaned |= bike->_horizontal != 0;
            boosted |= bike->Isbooster;
        }
        EXPECT_GT(bike->_vertical, 0.0f);
        EXPECT_EQ(boosted, style == RaceAutopilot::Style::booster);
        if (style == RaceAutopilot::Style::throttle) {
            EXPECT_FALSE(leaned);
        }
    }
}

}  // namespace
