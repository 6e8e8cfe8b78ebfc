// The race's event sounds as a player hears them: the countdown's beeps, the player's booster, landings,
// a landed stunt and the respawn, and the computer riders' wrecks by where they happen.
#include <gtest/gtest.h>

#include "FlowRun.h"
#include "audio/BikeEventSounds.h"
#include "bike/StuntsHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Camera.h"
#include "engine/physics2d/RigidBody2D.h"

namespace {

using test::FlowRun;
using Play = eng::NullAudioBackend::PlayRecord;

struct Cues : FlowRun {
    eng::NullAudioBackend& out() { return *eng::AudioSystem::of(run.engine()).nullBackend(); }
    /// The plays of `clip` since the last `clear`.
    std::vector<Play> of(const std::string& clip) {
        std::vector<Play> found;
        for (const auto& p : out().plays())
            if (p.clip == clip) found.push_back(p);
        return found;
    }
    void clear() { out().clearPlays(); }
    /// Throws the player's bike up at `speed` and runs until it is back on its rear wheel.
    void jump(float speed) {
        auto& b = player();
        for (auto* rb : {b.body.get(), b.frontwheel.get(), b.backwheel.get()})
            rb->setVelocity({rb->velocity().x, speed});
        ASSERT_TRUE(stepUntil([&] { return !b.rayHit_back; }, 20));
        ASSERT_TRUE(stepUntil([&] { return bool(b.rayHit_back); }, 400));
        steps(2);
    }
};

TEST(RaceCues, TheCountdownBeepsOnThreeTwoAndOneAndGoesHigherOnGo) {
    Cues f;
    f.race(test::Mode::onePlayer);
    f.until(5);
    const auto beeps = f.of("countBeep"), go = f.of("goBeep");
    ASSERT_EQ(beeps.size(), 3u);
    ASSERT_EQ(go.size(), 1u);
    const double at[] = {0.5, 1.7, 2.9};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(beeps[i].gameTime - f.t0, at[i], 0.05) << i;
    EXPECT_NEAR(go[0].gameTime - f.t0, 4.1, 0.05);
}

TEST(RaceCues, ThePlayersBoosterLandingsLandedStuntAndRespawnEachSoundOnce) {
    Cues f;
    f.startedRace(40);
    f.clear();
    ASSERT_TRUE(bool(f.player().rayHit_back));
    f.keyDown("LeftShift");
    f.steps(3);
    f.keyUp("LeftShift");
    f.steps(5);
    EXPECT_EQ(f.of("booster").size(), 1u);

    f.jump(5);
    f.jump(9);
    const auto thuds = f.of("landing");
    ASSERT_EQ(thuds.size(), 2u) << "each landing after time in the air";
    EXPECT_GT(thuds[1].volume, thuds[0].volume) << "the harder landing is the louder";
    EXPECT_TRUE(f.of("stuntLanded").empty());

    // A stunt that ends in the air lands when the bike touches down.
    auto& b = f.player();
    for (auto* rb : {b.body.get(), b.frontwheel.get(), b.backwheel.get()}) rb->setVelocity({rb->velocity().x, 9});
    ASSERT_TRUE(f.stepUntil([&] { return !b.rayHit_back; }, 20));
    f.steps(5);
    f.playerStunts().isdoingStunt = true;
    f.steps(5);
    f.playerStunts().isdoingStunt = false;
    EXPECT_EQ(f.of("stuntStart").size(), 1u);
    EXPECT_TRUE(f.of("stuntLanded").empty()) << "not before it is down";
    ASSERT_TRUE(f.stepUntil([&] { return bool(b.rayHit_back); }, 400));
    f.steps(2);
    EXPECT_EQ(f.of("stuntLanded").size(), 1u);

    // A wreck, then the bike back on the track.
    f.clear();
    b.DestroyBike();
    ASSERT_TRUE(f.stepUntil([&] { return b.bikeBody->activeSelf(); }, 400));
    f.steps(2);
    EXPECT_EQ(f.of("crash").size(), 1u);
    EXPECT_EQ(f.of("respawn").size(), 1u);
    EXPECT_TRUE(f.of("landing").empty()) << "the bike set back on the track is no landing";
}

TEST(RaceCues, AComputerRidersWreckIsFainterFurtherFromTheCameraAndHeardOnItsSide) {
    Cues f;
    f.race(test::Mode::sixPlayers);
    f.steps(10);
    const auto* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 c = cam->object().position();
    const float offsets[] = {3, 30, -6};
    for (int k = 0; k < 3; ++k) {
        auto& r = f.rider(k);
        r.object().setPosition({c.x + offsets[k], r.object().position().y, r.object().position().z});
    }
    f.clear();
    for (int k = 0; k < 3; ++k) {
        f.rider(k).DestroyBike();
        f.steps(1);
    }
    const auto crashes = f.of("crash");
    ASSERT_EQ(crashes.size(), 3u);
    EXPECT_GT(crashes[0].volume, crashes[1].volume) << "the nearer wreck is the louder";
    EXPECT_LT(crashes[0].volume, 1.0f) << "fainter than the player's own";
    EXPECT_GT(crashes[0].pan, 0.0f);
    EXPECT_GT(crashes[1].pan, crashes[0].pan);
    EXPECT_LT(crashes[2].pan, 0.0f) << "left of the camera, on the left";
}

}  // namespace
