// The bikes' engines, heard through the looping sound player: pitch and loudness from throttle and
// wheel, silence while wrecked, paused or muted, fainter computer riders by distance.
#include <gtest/gtest.h>

#include <cmath>

#include "FlowRun.h"
#include "audio/EngineSound.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "menu/SETTINGUTILS.h"

namespace {

using test::FlowRun;

/// The firing rate of an engine in `s`: the shortest lag (5 to 60 ms) whose autocorrelation is
/// near the best one, as a frequency.
double firingRate(const std::vector<float>& s, int rate) {
    const size_t lo = size_t(rate / 200), hi = size_t(rate * 0.06);
    std::vector<double> r(hi + 1, 0.0);
    double best = 0;
    for (size_t lag = lo; lag <= hi; ++lag) {
        double sum = 0, e = 0;
        for (size_t i = 0; i + lag < s.size(); ++i) sum += double(s[i]) * s[i + lag], e += double(s[i]) * s[i];
        r[lag] = e > 0 ? sum / e : 0;
        best = std::max(best, r[lag]);
    }
    for (size_t lag = lo + 1; lag < hi; ++lag)
        if (r[lag] >= 0.85 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return double(rate) / double(lag);
    return 0;
}

/// The last `seconds` of what the device played.
std::vector<float> last(const eng::NullAudioBackend& out, double seconds) {
    const auto& s = out.captured().left;
    const size_t n = std::min(s.size(), size_t(seconds * eng::NullAudioBackend::kRate));
    return {s.end() - long(n), s.end()};
}

struct Heard {
    FlowRun f;
    eng::NullAudioBackend* out = nullptr;
    EngineSound* engine = nullptr;
    /// A race with only the engines to hear (the music setting off).
    explicit Heard(test::Mode mode) {
        SETTINGUTILS::music = false;
        SETTINGUTILS::sound = true;
        SETTINGUTILS::SetSoundStatus();
        f.race(test::Mode(mode));
        f.steps(2);
        out = eng::AudioSystem::of(f.run.engine()).nullBackend();
        engine = f.player().object().get<EngineSound>();
        out->startCapture();
    }
    ~Heard() { SETTINGUTILS::music = SETTINGUTILS::sound = false; }
};

TEST(EngineSound, PitchRisesWithThrottleAndFallsBackToIdleAsHeardInTheRenderedOutput) {
    Heard h(test::Mode::onePlayer);
    ASSERT_NE(h.engine, nullptr);
    h.f.steps(30);
    ASSERT_NE(h.engine->voice(), nullptr);
    EXPECT_NEAR(h.engine->pitch, h.engine->idlePitch, 0.01) << "idling on the grid";
    const double idle = firingRate(last(*h.out, 0.3), eng::NullAudioBackend::kRate);
    EXPECT_NEAR(idle, 40 * h.engine->idlePitch, 2) << "firings per second at idle";
    EXPECT_GT(eng::AudioMeasure::momentaryMax(last(*h.out, 0.4), 44100), -45) << "the idle is heard";

    h.f.start();
    h.f.keyDown("RightArrow");
    float previous = h.engine->pitch;
    for (int s = 0; s < 4; ++s) {
        h.f.steps(25);
        EXPECT_GE(h.engine->pitch, previous) << "the revs climb while the throttle is held";
        previous = h.engine->pitch;
    }
    EXPECT_GT(h.engine->pitch, 2 * h.engine->idlePitch);
    const double revving = firingRate(last(*h.out, 0.2), eng::NullAudioBackend::kRate);
    EXPECT_NEAR(revving / idle, h.engine->pitch / h.engine->idlePitch, 0.15 * h.engine->pitch / h.engine->idlePitch);
    const float fullVolume = h.engine->volume;
    EXPECT_GT(fullVolume, h.engine->idleVolume);

    // Off the throttle and braking to a stop: the revs fall back to the idle.
    h.f.keyUp("RightArrow");
    h.f.steps(5);
    EXPECT_LT(h.engine->pitch, previous);
    h.f.keyDown("LeftArrow");
    h.f.stepUntil([&] { return std::abs(h.f.player().body->velocity().x) < 0.5f; }, 500);
    h.f.keyUp("LeftArrow");
    h.f.steps(100);
    EXPECT_NEAR(h.engine->pitch, h.engine->idlePitch, 0.15);
    EXPECT_LT(h.engine->volume, fullVolume);
}

TEST(EngineSound, SilentWhileWreckedPausedOrMutedAndNoVoiceOutlivesTheRace) {
    Heard h(test::Mode::onePlayer);
    h.f.start();
    h.f.steps(30);
    auto* voice = h.engine->voice();
    ASSERT_NE(voice, nullptr);
    EXPECT_GT(voice->gain(), 0.0f);

    h.f.player().DestroyBike();
    h.f.steps(10);
    EXPECT_EQ(voice->gain(), 0.0f) << "wrecked";
    h.f.steps(250);  // the bike is back
    EXPECT_GT(voice->gain(), 0.0f);

    h.f.run.engine().time().setTimeScale(0);
    h.f.steps(2);
    EXPECT_EQ(voice->gain(), 0.0f) << "paused";
    h.out->startCapture();
    h.f.steps(10);
    EXPECT_LT(eng::AudioMeasure::peak(last(*h.out, 0.1)), 1e-4f);
    h.f.run.engine().time().setTimeScale(1);
    h.f.steps(2);

    SETTINGUTILS::sound = false;
    SETTINGUTILS::SetSoundStatus();
    h.f.steps(10);
    EXPECT_FALSE(h.out->audible(eng::SoundPlayer::kLoopingObject)) << "the sound setting mutes the engines";
    EXPECT_LT(eng::AudioMeasure::peak(last(*h.out, 0.1)), 1e-4f);
    SETTINGUTILS::sound = true;
    SETTINGUTILS::SetSoundStatus();
    h.f.steps(10);
    EXPECT_TRUE(h.out->audible(eng::SoundPlayer::kLoopingObject));

    // A restart builds the race again: the old engines stop, the new ones take their place.
    std::string err;
    ASSERT_TRUE(h.f.run.d().load("GameScene", err)) << err;
    h.f.steps(10);
    size_t loops = 0;
    for (auto& v : h.out->sounding()) loops += v.player == eng::SoundPlayer::kLoopingObject;
    EXPECT_EQ(loops, 1u) << "one engine for the one racer";
}

TEST(EngineSound, OnlyTheNearestComputerRidersAreHeardFainterWithDistance) {
    Heard h(test::Mode::sixPlayers);
    h.f.steps(10);
    auto& player = h.f.player();
    const glm::vec3 at = player.object().position();
    // Riders spread out ahead of the player at increasing distances.
    std::vector<EngineSound*> riders;
    for (int k = 0; k < 5; ++k) {
        auto& r = h.f.rider(k);
        r.object().setPosition({at.x + 4.0f + 6.0f * float(k), at.y + 0.5f, r.object().position().z});
        riders.push_back(r.object().get<EngineSound>());
        ASSERT_NE(riders.back(), nullptr);
    }
    h.f.steps(5);
    EXPECT_GT(riders[0]->volume, riders[1]->volume) << "the nearer rider is the louder";
    EXPECT_GT(riders[1]->volume, 0.0f);
    for (int k = 2; k < 5; ++k)
        EXPECT_EQ(riders[size_t(k)]->volume, 0.0f) << "rider " << k << " is not among the nearest";
    EXPECT_LT(riders[0]->volume, h.engine->volume) << "every rider is fainter than the player's own bike";

    // The nearest rider's engine stops (its bike taken out of the race): the next one is heard.
    riders[0]->setEnabled(false);
    h.f.steps(1);
    EXPECT_EQ(riders[0]->voice(), nullptr);
    EXPECT_GT(riders[2]->volume, 0.0f) << "rider 2 is now among the nearest";
    EXPECT_EQ(riders[3]->volume, 0.0f);
    // And the voice sounds at what the engine gave it.
    const eng::AudioSource* v = riders[1]->voice();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->volume, riders[1]->volume);
    EXPECT_EQ(v->pitch, riders[1]->pitch);
}

}  // namespace
