// The bikes' engines, heard through the looping sound player: three layers crossfaded by revs that step
// through the gears, silence while wrecked, paused, muted or finished, fainter and panned computer
// riders by distance.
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

/// The firing rate of an engine in `sound`, at most `highest` per second: on the loudness envelope
/// (the firings, not the resonances they strike), the shortest lag (1 / `highest` to 60 ms) whose
/// autocorrelation is near the best one, as a frequency.
double firingRate(const std::vector<float>& sound, int rate, double highest) {
    std::vector<double> s(sound.size());
    double env = 0, mean = 0;
    const double alpha = 1 - std::exp(-1.0 / (0.001 * rate));
    for (size_t i = 0; i < s.size(); ++i) mean += s[i] = env += alpha * (std::abs(double(sound[i])) - env);
    mean /= double(std::max<size_t>(1, s.size()));
    for (double& x : s) x -= mean;
    const size_t lo = size_t(rate / highest), hi = size_t(rate * 0.06);
    std::vector<double> r(hi + 1, 0.0);
    double best = 0;
    for (size_t lag = lo; lag <= hi; ++lag) {
        double sum = 0, e = 0;
        for (size_t i = 0; i + lag < s.size(); ++i) sum += s[i] * s[i + lag], e += s[i] * s[i];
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

/// The engine's three voices' gains together (what the player hears of it, before the layers' shares).
float heard(const EngineSound& e) {
    float sum = 0;
    for (int k = 0; k < EngineSound::kLayers; ++k)
        if (auto* v = e.voice(EngineSound::Layer(k))) sum += v->gain();
    return sum;
}

TEST(EngineSound, RevsStepThroughTheGearsTheLayersCrossfadeAndTheFiringRateFollowsAsHeard) {
    Heard h(test::Mode::onePlayer);
    ASSERT_NE(h.engine, nullptr);
    h.f.steps(50);  // past the countdown's first beep (0.5 s in), before its second (1.7 s)
    ASSERT_NE(h.engine->voice(EngineSound::Idle), nullptr);
    EXPECT_LT(h.engine->revs, 0.12f) << "idling on the grid";
    EXPECT_GT(h.engine->volumes[EngineSound::Idle], h.engine->volumes[EngineSound::High]);
    const double idle = firingRate(last(*h.out, 0.3), eng::NullAudioBackend::kRate, 40);
    EXPECT_NEAR(idle, h.engine->firingAt(h.engine->revs), 3) << "firings per second at idle";
    EXPECT_GT(eng::AudioMeasure::momentaryMax(last(*h.out, 0.4), 44100), -40) << "the idle is heard";

    h.f.start();
    h.f.keyDown("RightArrow");
    int topGear = 0, shiftsUp = 0, drops = 0;
    float previous = h.engine->revs;
    for (int s = 0; s < 250; ++s) {
        const int gear = h.engine->gear;
        h.f.step();
        shiftsUp += h.engine->gear > gear;
        drops += h.engine->revs < previous - 0.02f;
        previous = h.engine->revs;
        topGear = std::max(topGear, h.engine->gear);
    }
    EXPECT_GE(topGear, 2) << "a run on the throttle goes up through the gears";
    EXPECT_GE(drops, 1) << "a shift up drops the revs (a step, not one long rise)";
    EXPECT_GE(shiftsUp, 2);
    const double revving = firingRate(last(*h.out, 0.2), eng::NullAudioBackend::kRate, 120);
    EXPECT_NEAR(revving, h.engine->firingAt(h.engine->revs), 0.15 * h.engine->firingAt(h.engine->revs));
    EXPECT_GT(h.engine->volumes[EngineSound::High] + h.engine->volumes[EngineSound::Low],
              2 * h.engine->volumes[EngineSound::Idle])
        << "the idle layer has handed over";
    const float fullVolume = h.engine->volume;

    // Off the throttle and braking to a stop: first gear and the idle again.
    h.f.keyUp("RightArrow");
    h.f.keyDown("LeftArrow");
    h.f.stepUntil([&] { return std::abs(h.f.player().body->velocity().x) < 0.5f; }, 500);
    h.f.keyUp("LeftArrow");
    h.f.steps(100);
    EXPECT_EQ(h.engine->gear, 0);
    EXPECT_LT(h.engine->revs, 0.15f);
    EXPECT_LT(h.engine->volume, fullVolume);
}

TEST(EngineSound, SilentWhileWreckedPausedOrMutedAndAfterTheFinishAndNoVoiceOutlivesTheRace) {
    Heard h(test::Mode::onePlayer);
    h.f.start();
    h.f.steps(30);
    ASSERT_NE(h.engine->voice(), nullptr);
    EXPECT_GT(heard(*h.engine), 0.0f);

    h.f.player().DestroyBike();
    h.f.steps(10);
    EXPECT_EQ(heard(*h.engine), 0.0f) << "wrecked";
    h.f.steps(250);  // the bike is back
    EXPECT_GT(heard(*h.engine), 0.0f);

    h.f.run.engine().time().setTimeScale(0);
    h.f.steps(2);
    EXPECT_EQ(heard(*h.engine), 0.0f) << "paused";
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

    // The finish: the throttle stays frozen open, but the engine idles down and is gone within its fade.
    h.f.player()._vertical = 1;
    h.f.player().reachedFinish = true;
    h.f.steps(int(h.engine->finishFade / 0.02f) + 2);
    EXPECT_EQ(heard(*h.engine), 0.0f) << "finished";
    h.f.steps(10);
    EXPECT_LT(eng::AudioMeasure::peak(last(*h.out, 0.15)), 1e-4f) << "the result page is heard without the engine";
    h.f.player().reachedFinish = false;

    // A restart builds the race again: the old engines stop, the new ones take their place.
    std::string err;
    ASSERT_TRUE(h.f.run.d().load("GameScene", err)) << err;
    h.f.steps(10);
    size_t loops = 0;
    for (auto& v : h.out->sounding()) loops += v.player == eng::SoundPlayer::kLoopingObject;
    EXPECT_EQ(loops, size_t(EngineSound::kLayers)) << "one engine's layers for the one racer";
}

TEST(EngineSound, OnlyTheNearestComputerRidersAreHeardFainterWithDistancePannedAndSilentAfterThePlayersFinish) {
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
    EXPECT_GT(riders[1]->pan, riders[0]->pan) << "further right of the camera, further right in the mix";
    EXPECT_GT(riders[1]->pan, 0.0f);
    EXPECT_EQ(h.engine->pan, 0.0f) << "the player's own bike is centred";

    // The nearest rider's engine stops (its bike taken out of the race): the next one is heard.
    riders[0]->setEnabled(false);
    h.f.steps(1);
    EXPECT_EQ(riders[0]->voice(), nullptr);
    EXPECT_GT(riders[2]->volume, 0.0f) << "rider 2 is now among the nearest";
    EXPECT_EQ(riders[3]->volume, 0.0f);
    // And the voices sound at what the engine gave them.
    const eng::AudioSource* v = riders[1]->voice(EngineSound::Low);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->volume, riders[1]->volumes[EngineSound::Low]);
    EXPECT_EQ(v->pitch, riders[1]->pitches[EngineSound::Low]);
    EXPECT_EQ(v->pan, riders[1]->pan);

    // Once the player has finished, the riders racing on are not heard either.
    player.reachedFinish = true;
    h.f.steps(int(riders[1]->finishFade / 0.02f) + 2);
    EXPECT_EQ(heard(*riders[1]), 0.0f);
    EXPECT_EQ(heard(*riders[2]), 0.0f);
}

}  // namespace
