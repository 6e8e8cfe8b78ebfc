#include <gtest/gtest.h>

#include <cmath>

#include "../PlayRace.h"

namespace {

using test::PlayRace;

/// One control held all along, another held for 0.3 s and let go, each by a key or a finger.
struct TapCase {
    const char* what;
    const char* held;  // key name, or a button name for a finger
    bool heldIsKey;
    const char* tapped;
    bool tappedIsKey;
    float DirtBikeController::*heldField;
    float heldFull;
    float DirtBikeController::*tappedField;
    float heldFor;  // seconds before the tap
    bool staysUpright;  // a lean held on and on tips any bike over
};

TEST(ReleasedControl, StopsActingAtOnceWhileAnotherControlIsHeld) {
    const TapCase cases[] = {
        {"lean back key under the throttle key", "RightArrow", true, "UpArrow", true, &DirtBikeController::_vertical, 1,
         &DirtBikeController::_horizontal, 2.0f, true},
        {"lean back finger under the throttle finger", "ForwardInput", false, "LeftLean", false,
         &DirtBikeController::_vertical, 1, &DirtBikeController::_horizontal, 2.0f, true},
        {"lean forward key under the throttle finger", "ForwardInput", false, "S", true, &DirtBikeController::_vertical,
         1, &DirtBikeController::_horizontal, 2.0f, true},
        {"throttle key under the lean forward key", "DownArrow", true, "D", true, &DirtBikeController::_horizontal, 1,
         &DirtBikeController::_vertical, 0.4f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRace p;
        p.race(test::Mode::onePlayer, 1);
        p.untilStart();
        auto down = [&](const char* control, bool isKey) { isKey ? p.keyDown(control) : p.hold(control); };
        auto up = [&](const char* control, bool isKey) { isKey ? p.keyUp(control) : p.release(control); };
        auto& bike = p.player();
        down(c.held, c.heldIsKey);
        p.advance(c.heldFor);
        down(c.tapped, c.tappedIsKey);
        p.advance(0.3);
        up(c.tapped, c.tappedIsKey);
        p.frames(3);  // a lifting finger still counts in the frame it ends
        EXPECT_EQ(bike.*c.tappedField, 0.0f) << "the let-go control still acts";
        EXPECT_EQ(bike.*c.heldField, c.heldFull) << "the held control keeps acting";
        if (!c.staysUpright) continue;
        test::WreckLog wrecks;
        float steepest = 0;
        p.watch([&] {
            wrecks.look(bike, p.now());
            steepest = std::max(steepest, std::abs(test::pitchOf(bike.object())));
        });
        p.advance(3.0);
        EXPECT_EQ(bike.*c.heldField, c.heldFull) << "the held control keeps acting";
        EXPECT_EQ(bike.*c.tappedField, 0.0f);
        EXPECT_LT(steepest, 80.0f) << "the bike went over";
        EXPECT_TRUE(wrecks.wrecks.empty());
    }
}

}  // namespace
