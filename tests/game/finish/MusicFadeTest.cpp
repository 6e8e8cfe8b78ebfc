// The race music at the finish, as the device plays it: it fades out instead of stopping
// mid-waveform.
#include <gtest/gtest.h>

#include "../flow/FlowRun.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "menu/SETTINGUTILS.h"

namespace {

TEST(MusicFade, AtTheFinishTheRaceMusicFadesOutWithin50msWithoutAStep) {
    test::FlowRun f;
    // Only the music is heard (effects and engines muted), so the capture is the music's own.
    SETTINGUTILS::music = true;
    SETTINGUTILS::sound = false;
    SETTINGUTILS::SetSoundStatus();
    f.race(test::Mode::onePlayer);
    f.steps(2);
    f.start();
    f.steps(30);
    auto* out = eng::AudioSystem::of(f.run.engine()).nullBackend();
    auto* music = f.gm().playBg.get();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isPlaying());
    out->startCapture();
    f.steps(20);
    // The player's bike across the finish line.
    auto* line = f.run.engine().world().find("FinishLine");
    ASSERT_NE(line, nullptr);
    auto& bike = f.player().object();
    bike.translate({line->position().x - bike.position().x, 0.5f, 0});
    ASSERT_TRUE(f.stepUntil([&] { return !music->isPlaying(); }, 10));
    const size_t stopped = out->captured().frames();
    f.steps(10);
    const auto& s = out->captured().left;
    const size_t ms = 44100 / 1000;
    const std::vector<float> before(s.begin() + long(stopped - 400 * ms), s.begin() + long(stopped));
    const std::vector<float> fade(s.begin() + long(stopped - ms), s.begin() + long(stopped + 60 * ms));
    EXPECT_GT(eng::AudioMeasure::peak(before), 0.02f) << "the music played up to the finish";
    EXPECT_LE(eng::AudioMeasure::largestStep(fade), eng::AudioMeasure::largestStep(music->clip->samples()))
        << "no step bigger than the music's own";
    EXPECT_GT(eng::AudioMeasure::peak({s.begin() + long(stopped), s.begin() + long(stopped + 10 * ms)}), 0.0f)
        << "it fades rather than cuts";
    EXPECT_EQ(eng::AudioMeasure::peak({s.begin() + long(stopped + 50 * ms), s.end()}), 0.0f) << "silent after 50 ms";
    SETTINGUTILS::music = SETTINGUTILS::sound = false;
}

}  // namespace
