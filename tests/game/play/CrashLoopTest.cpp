#include <gtest/gtest.h>

#include <cmath>

#include "../PlayRace.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace {

using test::pitchOf;
using test::PlayRace;

float groundAt(float x) {
    auto hit = eng::Physics2D::current()->raycast({x, 200}, {0, -1}, 400);
    return hit ? hit->point.y : -1000.0f;
}

/// What a player sees of each crash and each return, noted after every frame.
struct CrashWatch {
    struct Return {
        glm::vec3 at;
        float pitch, spin, speed;
    };
    test::WreckLog wrecks;
    std::vector<glm::vec3> dummyAtWreck;  // where the crash dummy showed in the wreck's first frame
    std::vector<Return> returns;
    float driftDuringWreck = 0;  // how far the hidden chassis got from the crash place
    bool wasShown = true;

    void look(DirtBikeController& bike, double now) {
        const size_t before = wrecks.wrecks.size();
        wrecks.look(bike, now);
        if (wrecks.wrecks.size() > before) dummyAtWreck.push_back(bike.dummyChar->position());
        const bool shown = bike.bikeBody->activeSelf();
        if (!shown && !wrecks.wrecks.empty())
            driftDuringWreck =
                std::max(driftDuringWreck, glm::distance(bike.object().position(), wrecks.wrecks.back().where));
        if (shown && !wasShown) {
            const float spin =
                std::max({std::abs(bike.body->angularVelocity()), std::abs(bike.frontwheel->angularVelocity()),
                          std::abs(bike.backwheel->angularVelocity())});
            returns.push_back(
                {bike.object().position(), pitchOf(bike.object()), spin, glm::length(bike.body->velocity())});
        }
        wasShown = shown;
    }
};

/// With the throttle held, leans back until the bike has gone over backwards, then lets the lean go.
void backflip(PlayRace& p, DirtBikeController& bike) {
    p.keyDown("UpArrow");
    EXPECT_TRUE(p.playUntil([&] { return std::abs(pitchOf(bike.object())) > 110 || !bike.bikeBody->activeSelf(); }, 5))
        << "the bike never went over";
    p.keyUp("UpArrow");
}

// A backflip with the throttle held all along: one crash, one wreck, and the bike back level and
// still where it crashed, with the crash dummy left where the rider fell each time.
TEST(CrashLoop, ABackflipWithTheThrottleHeldIsOneWreckAndTheBikeComesBackWhereItCrashed) {
    PlayRace p;
    p.race(test::Mode::onePlayer, 1);
    p.keyDown("RightArrow");
    p.untilStart();
    auto& bike = p.player();
    CrashWatch w;
    p.watch([&] { w.look(bike, p.now()); });
    p.advance(2.0);
    for (int crash = 1; crash <= 2; ++crash) {
        SCOPED_TRACE("crash " + std::to_string(crash));
        backflip(p, bike);
        ASSERT_TRUE(p.playUntil([&] { return w.wrecks.wrecks.size() == size_t(crash); }, 5)) << "no wreck";
        // Back after 4.5 s, then a few seconds on, short of the level's first kicker, which a bike
        // that is never leant lands badly.
        p.advance(10.0);
        ASSERT_EQ(w.wrecks.wrecks.size(), size_t(crash)) << "one crash, one wreck";
        ASSERT_EQ(w.returns.size(), size_t(crash));
        const auto& wreck = w.wrecks.wrecks.back();
        const auto& back = w.returns.back();
        EXPECT_LT(w.driftDuringWreck, 0.05f) << "the hidden chassis moved during the wreck";
        EXPECT_NEAR(back.at.x, wreck.where.x, 1.5f) << "back where it crashed";
        EXPECT_NEAR(back.at.z, wreck.where.z, 1e-4f);
        const float ground = groundAt(back.at.x);
        EXPECT_GT(back.at.y, ground) << "above the track";
        EXPECT_LT(back.at.y, ground + 2.0f) << "on the track";
        EXPECT_NEAR(back.pitch, 0, 1e-3) << "level";
        EXPECT_LT(back.spin, 1e-3f) << "no spin";
        EXPECT_LT(back.speed, 1e-3f);
        EXPECT_LT(glm::distance(glm::vec2(w.dummyAtWreck.back()), glm::vec2(wreck.where)), 2.0f)
            << "the crash dummy shows at this crash";
        EXPECT_FALSE(bike.dummyChar->activeSelf());
        EXPECT_TRUE(bike.bikeManChar->activeSelf());
        w.driftDuringWreck = 0;
    }
    p.advance(4.0);
    EXPECT_GT(bike.object().position().x, w.wrecks.wrecks.back().where.x + 50) << "and it rides on";
}

}  // namespace
