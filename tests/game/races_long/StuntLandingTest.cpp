#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../PlayRace.h"
#include "bike/StuntsHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "race/RaceAutopilot.h"
#include "race/LevelData.h"

namespace {

using test::Mode;

/// When the player taps the stunt button in the air.
enum class Press { AsSoonAsShown, Late };

/// One time in the air with the stunt button shown and tapped.
struct Air {
    float takeoffX = 0;
    float airTime = 0;  ///< game seconds from leaving the ground to the rear wheel touching down
    float pressedAfter = 0;  ///< game seconds from leaving the ground to the stunt starting
    float leftAtLanding = 0;  ///< game seconds of the stunt clip still to play at touch-down (<= 0: ended)
    bool started = false;  ///< the tap started a stunt
    bool wrecked = false;  ///< a wreck from the tap until a second after touch-down
};

/// The stunt clip that lasts least, as (trigger number, length in seconds).
std::pair<int, float> shortestStunt(const eng::Animator& anim) {
    std::pair<int, float> best{0, 1e9f};
    for (int n = 1; n <= 8; ++n) {
        int s = anim.controller->findState("Stunt" + std::to_string(n));
        if (s < 0) continue;
        float len = anim.controller->states()[size_t(s)].clip->length;
        if (len < best.second) best = {n, len};
    }
    return best;
}

/// Sets the game's dice so that its next stunt draw (an integer in [1, 9)) comes out as `n`.
void nextStuntIs(eng::Random& rng, int n) {
    for (int i = 0; i < 10000; ++i) {
        eng::Random peek = rng;
        if (peek.range(1, 9) == n) return;
        rng.range(1, 9);
    }
}

/// The x of every kicker's lip on the level: where its big jumps take off.
std::vector<float> kickerLips(int level) {
    std::vector<LevelData> levels;
    std::string err;
    EXPECT_TRUE(loadAllLevels(DR_ASSETS_DIR, levels, err)) << err;
    std::vector<float> lips;
    if (level < 1 || size_t(level) > levels.size()) return lips;
    float x = 0;
    for (const TerrainSegment& s : levels[size_t(level - 1)].segments) {
        x += s.length;
        if (s.kind == TerrainSegment::Kind::kicker) lips.push_back(x);
    }
    return lips;
}

/// A takeoff from a kicker: the rear wheel leaves the ground at the lip or, when the bike has gone up
/// the ramp nose first, on the flat table behind it.
bool fromLip(float takeoffX, const std::vector<float>& lips) {
    return std::any_of(lips.begin(), lips.end(), [&](float lip) { return takeoffX > lip - 1 && takeoffX < lip + 20; });
}

/// Rides `level` alone from the countdown to the finish with the throttle key held all the way and the
/// lean keys keeping the bike level in the air (a bike never leant turns over off a lip), and taps the
/// stunt button in every air it shows in: as soon as it shows, or late (the rear wheel will touch down
/// within 0.15 s on the way it is going). The stunt that plays is always the shortest one.
std::vector<Air> ride(int level, Press when, float& clipLength) {
    test::PlayRace p;
    p.race(Mode::onePlayer, level);
    p.untilStart();
    p.keyDown("RightArrow");
    auto& bike = p.player();
    auto& stunts = *bike.object().get<StuntsHandler>();
    auto& anim = *bike.object().get<eng::Animator>();
    auto& button = *p.gm().stuntBtn;
    auto& rng = p.run.engine().random();
    const auto [stunt, length] = shortestStunt(anim);
    clipLength = length;
    auto* physics = eng::Physics2D::current();
    auto aboutToLand = [&] {
        const glm::vec2 v = bike.backwheel->velocity();
        const float speed = glm::length(v);
        if (v.y >= 0 || speed < 1e-3f) return false;
        const glm::vec2 lowest = bike.backwheel->position() - glm::vec2(0, bike.wheelradius);
        return bool(physics->raycast(lowest, v / speed, speed * 0.15f));
    };

    // The lean keys, held as the autopilot holds the lean buttons: toward the lean it wants, by tenths.
    bool leaningBack = false, leaningForward = false;
    auto holdLean = [&](bool& held, const char* key, bool want) {
        if (held == want) return;
        want ? p.keyDown(key) : p.keyUp(key);
        held = want;
    };
    auto keepLevel = [&] {
        const float tilt = test::pitchOf(bike.object());
        const float want = RaceAutopilot::wantedLean(tilt, !bike.rayHit_back && !bike.rayHit_front);
        holdLean(leaningForward, "DownArrow", want > bike._horizontal + 0.05f);
        holdLean(leaningBack, "UpArrow", want < bike._horizontal - 0.05f);
    };

    std::vector<Air> airs;
    test::WreckLog wrecks;
    bool inAir = false, tapped = false, wasShown = false, shownThisAir = false;
    double takeoff = 0, stuntStart = 0, landedAt = -1;
    size_t wrecksAtTap = 0;
    Air cur;
    const double limit = p.now() + 400;
    while (!bike.reachedFinish && p.now() < limit) {
        p.frames(1);
        keepLevel();
        const double now = p.now();
        wrecks.look(bike, now);
        const bool riding = bike.bikeBody->activeSelf();
        const bool grounded = bool(bike.rayHit_back);
        if (!inAir && riding && !grounded) {
            inAir = true;
            takeoff = now;
            cur = Air{};
            cur.takeoffX = bike.object().position().x;
            tapped = shownThisAir = false;
        }
        // Only a button that comes up during this air counts (not one left over from before).
        const bool showing = button.object().activeSelf();
        if (inAir && showing && !wasShown) shownThisAir = true;
        wasShown = showing;
        if (inAir && shownThisAir && !tapped && showing && button.accepts() &&
            (when == Press::AsSoonAsShown || aboutToLand())) {
            std::string err;
            EXPECT_TRUE(p.d().tap("StuntButton", err)) << err;
            p.frames(1);  // the press; the click comes with the release in the next frame
            nextStuntIs(rng, stunt);
            tapped = true;
            wrecksAtTap = wrecks.wrecks.size();
            continue;
        }
        if (tapped && !cur.started && stunts.isdoingStunt) {
            cur.started = true;
            stuntStart = now;
            cur.pressedAfter = float(now - takeoff);
        }
        if (inAir && (grounded || !riding)) {
            // Touch-down, or a wreck in the air (a hazard sensor hit something).
            inAir = false;
            cur.airTime = float(now - takeoff);
            if (cur.started) cur.leftAtLanding = float(length - (now - stuntStart));
            if (tapped) {
                airs.push_back(cur);
                landedAt = now;
            }
        }
        // A wreck from the tap until a second after touch-down belongs to that stunt.
        if (landedAt >= 0 && !airs.empty()) {
            if (wrecks.wrecks.size() > wrecksAtTap) airs.back().wrecked = true;
            if (now > landedAt + 1.0) landedAt = -1;
        }
    }
    return airs;
}

const char* outcome(const Air& a) { return !a.started ? "no stunt" : a.wrecked ? "wrecked" : "landed"; }

/// Every level with jumps: a player who holds the throttle and taps the stunt button as soon as it
/// shows lands the shortest stunt clean off at least one kicker; a tap just before touch-down off a
/// kicker wrecks.
class StuntLanding : public ::testing::TestWithParam<int> {};

TEST_P(StuntLanding, AnEarlyTapLandsCleanOffAKickerAndALateTapWrecks) {
    const int level = GetParam();
    const std::vector<float> lips = kickerLips(level);
    ASSERT_FALSE(lips.empty()) << "level " << level << " has no kicker";
    float clip = 0;
    const std::vector<Air> early = ride(level, Press::AsSoonAsShown, clip);
    const std::vector<Air> late = ride(level, Press::Late, clip);

    int cleanOffLip = 0, lateOffLip = 0, lateWrecks = 0;
    for (const Air& a : early) {
        if (!fromLip(a.takeoffX, lips)) continue;
        if (a.started && !a.wrecked) ++cleanOffLip;
        std::printf("STUNTS level %2d jump at x %6.1f: air %.2f s, clip %.2f s from %.2f s, early tap %s\n", level,
                    a.takeoffX, a.airTime, clip, a.pressedAfter, outcome(a));
    }
    // Off a kicker the rear wheel comes down first; a small air may end on the front wheel alone,
    // which is no landing.
    for (const Air& a : late) {
        if (!a.started || !fromLip(a.takeoffX, lips)) continue;
        ++lateOffLip;
        if (a.wrecked) ++lateWrecks;
        std::printf("STUNTS level %2d jump at x %6.1f: air %.2f s, clip %.2f s from %.2f s, late tap %s\n", level,
                    a.takeoffX, a.airTime, clip, a.pressedAfter, outcome(a));
    }
    EXPECT_GE(cleanOffLip, 1) << "no kicker on level " << level
                              << " lands the shortest stunt tapped as soon as the button shows";
    EXPECT_GE(lateOffLip, 1) << "no late tap off a kicker on level " << level;
    EXPECT_EQ(lateWrecks, lateOffLip) << "a tap just before touch-down off a kicker must wreck at the landing";
}

INSTANTIATE_TEST_SUITE_P(LevelsWithJumps, StuntLanding, ::testing::Range(3, 16),
                         [](const auto& i) { return "level" + std::to_string(i.param); });

}  // namespace
