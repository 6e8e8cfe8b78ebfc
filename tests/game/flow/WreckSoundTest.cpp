// Every wreck of the player's bike is heard: the crash cue once per wreck, whatever caused it, in the
// rendered output of the race.
#include <gtest/gtest.h>

#include "FlowRun.h"
#include "audio/AudioClipManager.h"
#include "bike/AiCollisionTest.h"
#include "bike/BikeCollisionTest.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

using test::FlowRun;

enum class Cause { StuntLanding, HeadSensor, TopSensor };

struct WreckCase {
    const char* name;
    Cause cause;
};

/// Starts a wreck of the player's bike by `cause`; false when it did not come.
bool wreck(FlowRun& f, Cause cause) {
    auto& bike = f.player();
    if (cause == Cause::StuntLanding) {
        // A short hop with a stunt that is still running at the landing.
        bike.object().translate({0, 2.5f, 0});
        f.steps(2);
        f.playerStunts().PerformRandomStunt();
    } else {
        // Upside down with the sensors at the ground; only the sensor under test is armed.
        auto* head = bike.object().findPath("HeadSensor")->get<BikeCollisionTest>();
        auto* top = bike.object().findPath("TopSensor")->get<AiCollisionTest>();
        head->setEnabled(cause == Cause::HeadSensor);
        top->setEnabled(cause == Cause::TopSensor);
        glm::vec3 p = bike.object().position();
        bike.object().setPosition({p.x, f.groundAt(p.x) + 1.3f, p.z});
        bike.object().setEulerAngles({0, 0, 180});
    }
    return f.stepUntil([&] { return bool(bike.instantiatedBikeBody); }, 600);
}

TEST(WreckSound, EveryWreckOfThePlayersBikePlaysTheCrashOnceWhateverCausedIt) {
    for (const WreckCase& c :
         {WreckCase{"stunt landing", Cause::StuntLanding}, WreckCase{"head sensor", Cause::HeadSensor},
          WreckCase{"top sensor", Cause::TopSensor}}) {
        SCOPED_TRACE(c.name);
        FlowRun f;
        f.race(test::Mode::twoPlayers);
        f.steps(2);
        f.start();
        f.steps(20);
        auto* out = eng::AudioSystem::of(f.run.engine()).nullBackend();
        ASSERT_NE(out, nullptr);
        const std::string crash = AudioClipManager::Instance()->Sounds[5]->name();
        auto crashes = [&] {
            size_t n = 0;
            for (auto& p : out->plays()) n += p.clip == crash;
            return n;
        };
        out->startCapture();
        f.steps(25);
        const size_t before = out->captured().frames();
        ASSERT_TRUE(wreck(f, c.cause));
        const size_t at = out->captured().frames();
        EXPECT_EQ(crashes(), 1u);
        f.steps(25);
        const auto& s = out->captured().left;
        const std::vector<float> quiet(s.begin() + long(before) - 17640, s.begin() + long(before));
        const std::vector<float> loud(s.begin() + long(at), s.end());
        EXPECT_GE(eng::AudioMeasure::momentaryMax(loud, 44100) - eng::AudioMeasure::momentaryMax(quiet, 44100), 5.0)
            << "the crash is heard over the race";
        // The hidden chassis keeps touching things during the wreck: no second crash on top.
        f.steps(150);
        EXPECT_EQ(crashes(), 1u);
        f.steps(100);  // past the reset
        EXPECT_FALSE(f.player().instantiatedBikeBody);
        if (c.cause != Cause::HeadSensor) {
            // A new wreck after the reset is heard again (the head sensor wrecks once a race).
            ASSERT_TRUE(wreck(f, c.cause));
            EXPECT_EQ(crashes(), 2u);
        }
    }
}

}  // namespace
