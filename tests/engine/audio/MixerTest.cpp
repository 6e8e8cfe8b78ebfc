#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/audio/AudioMeasure.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

/// `cycles` whole periods of a sine in `seconds` at 44.1 kHz: a loop without a seam of its own. It
/// starts away from zero, so a wrap that went through silence would show.
AudioClipRef sineLoop(double cycles, double seconds, float amp) {
    const size_t n = size_t(seconds * 44100);
    std::vector<float> s(n);
    // The phase runs over i / n, so the sample after the last would equal the first when cycles is
    // whole. The offset of 1 radian starts the wave at about 0.84 of amp.
    for (size_t i = 0; i < n; ++i)
        s[i] = amp * float(std::sin(2 * std::numbers::pi * cycles * double(i) / double(n) + 1.0));
    return makeClip("sine", 44100, std::move(s));
}

/// The next `seconds` of both channels, interleaved.
std::vector<float> renderBoth(Mixer& m, double seconds) {
    std::vector<float> both(2 * size_t(seconds * m.rate()));
    m.render(both.data(), int(both.size() / 2));
    return both;
}

/// One channel (0 left, 1 right) of interleaved frames.
std::vector<float> channel(const std::vector<float>& both, size_t c) {
    std::vector<float> out(both.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = both[2 * i + c];
    return out;
}

/// The next `seconds` of the left channel (a centred voice sounds the same on both).
std::vector<float> render(Mixer& m, double seconds) { return channel(renderBoth(m, seconds), 0); }

/// Rising zero crossings per second: the frequency of a plain tone.
double frequency(const std::vector<float>& s, int rate) {
    // Only whole crossings count, so the result is coarse: over half a second one crossing more or
    // less shifts it by 2 Hz, which the callers' tolerance of 3 allows for.
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * double(rate) / double(s.size());
}

TEST(Mixer, ALoopWrapsWithoutAStepBiggerThanItsOwnAtTheClipRateAndAtADifferentDeviceRate) {
    // 0.3 s holding 51.5 cycles would jump at the seam; 51 whole cycles do not.
    const AudioClipRef loop = sineLoop(51, 0.3, 0.5f);
    const float ownStep = AudioMeasure::largestStep(loop->samples(), true);
    for (int rate : {44100, 48000, 22050}) {
        SCOPED_TRACE(rate);
        Mixer m(rate);
        m.play(1, {loop, 1, true});
        auto out = render(m, 1.0);  // more than three passes of the seam
        // The clip starts away from zero: the step into it (after the limiter's look-ahead) is not a seam.
        out.erase(out.begin(), out.begin() + Mixer::kLookAhead + 1);
        // At a lower rate each step spans more of the waveform.
        EXPECT_LE(AudioMeasure::largestStep(out), ownStep * std::max(1.0f, 44100.0f / float(rate)) * 1.001f);
        EXPECT_NEAR(frequency(out, rate), 170, 2) << "the clip plays at its own speed on any device";
        EXPECT_TRUE(m.isPlaying(1));
    }
}

TEST(Mixer, PitchChangesSpeedAndToneAndAOneShotEndsSooner) {
    const AudioClipRef tone = sineLoop(220, 1.0, 0.5f);
    Mixer m(48000);
    m.play(1, {tone, 1, true, 2.0f});
    EXPECT_NEAR(frequency(render(m, 0.5), 48000), 440, 3);
    m.setPitch(1, 0.5f);
    // Pitch moves to its new value gradually, so this stretch is thrown away; measured with the
    // rest, it would pull the result above 220 * 0.5 = 110 Hz.
    render(m, 0.05);  // the glide
    EXPECT_NEAR(frequency(render(m, 0.5), 48000), 110, 3);

    m.play(2, {tone, 1, false, 2.0f});
    // At double speed the clip ends at 0.5 s, so the checks stand just before it, at 0.49 s, and
    // just after, at 0.51 s.
    render(m, 0.49);
    EXPECT_TRUE(m.isPlaying(2));
    render(m, 0.02);
    EXPECT_FALSE(m.isPlaying(2)) << "a one-second clip at twice the speed lasts half a second";
}

TEST(Mixer, AStopFadesOutWithinFiftyMillisecondsWithoutAStep) {
    const AudioClipRef loop = sineLoop(100, 1.0, 0.8f);
    Mixer m(44100);
    m.play(1, {loop, 1, true});
    auto before = render(m, 0.1237);  // stop somewhere mid-waveform
    m.stop(1);
    EXPECT_FALSE(m.isPlaying(1)) << "stopped at once for the caller";
    auto after = render(m, 0.1);
    // The last 100 samples before the stop are joined to what follows, so that the step across the
    // stop itself is measured too.
    std::vector<float> around(before.end() - 100, before.end());
    around.insert(around.end(), after.begin(), after.end());
    EXPECT_LE(AudioMeasure::largestStep(around), AudioMeasure::largestStep(loop->samples()) * 1.001f);
    // Whole-number division gives 44, so 50 * ms is 2200 samples, slightly under 50 ms.
    const size_t ms = 44100 / 1000;
    EXPECT_GT(AudioMeasure::peak({after.begin() + 5 * ms, after.begin() + 10 * ms}), 0.3f) << "it fades, not cuts";
    EXPECT_EQ(AudioMeasure::peak({after.begin() + 50 * ms, after.end()}), 0.0f) << "silent from 50 ms on";
    // isPlaying turned false at the stop, but the voice had to stay in the mixer for its fade; by
    // now it must be gone.
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, TheLimiterKeepsAnOverloadUnderTheCeilingAndLeavesAMixWithHeadroomAlone) {
    const AudioClipRef loop = sineLoop(100, 1.0, 0.9f);
    Mixer loud(44100);
    for (VoiceId v = 1; v <= 3; ++v) loud.play(v, {loop, 1, true});
    auto out = render(loud, 0.5);
    EXPECT_NEAR(loud.peakBeforeLimiter(), 2.7f, 0.01f);
    EXPECT_TRUE(loud.limited());
    EXPECT_LE(AudioMeasure::peak(out), Mixer::kCeiling);

    Mixer quiet(44100);
    quiet.play(1, {loop, 0.5f, true});
    quiet.play(2, {loop, 0.25f, true});
    out = render(quiet, 0.5);
    EXPECT_FALSE(quiet.limited());
    // Untouched, only delayed by the limiter's look-ahead.
    for (size_t i = Mixer::kLookAhead; i < out.size(); i += 97)
        EXPECT_NEAR(out[i], 0.75f * loop->samples()[i - Mixer::kLookAhead], 1e-5f) << i;
}

TEST(Mixer, TheLimiterHoldsASuddenOverloadUnderMinusOneDbTruePeakWithoutClippingTheWaveform) {
    // A quiet tone, then three loud ones on top at once: the limiter must already be down when the
    // loud ones leave the look-ahead, and bring the gain down smoothly rather than flat-topping.
    const AudioClipRef quiet = sineLoop(220, 1.0, 0.2f);
    const AudioClipRef loud = sineLoop(3100, 1.0, 0.9f);
    Mixer m(44100);
    m.play(1, {quiet, 1, true});
    auto before = renderBoth(m, 0.2);
    for (VoiceId v = 2; v <= 4; ++v) m.play(v, {loud, 1, true});
    auto after = renderBoth(m, 0.3);
    before.insert(before.end(), after.begin(), after.end());
    const auto left = channel(before, 0);
    EXPECT_TRUE(m.limited());
    EXPECT_LE(AudioMeasure::dB(AudioMeasure::truePeak(left)), -1.0);
    // A flat top would hold the ceiling for several samples in a row at 3.1 kHz (14 samples a cycle).
    int run = 0, longest = 0;
    for (float x : left) longest = std::max(longest, run = std::abs(x) >= Mixer::kCeiling * 0.999f ? run + 1 : 0);
    EXPECT_LE(longest, 2);
}

TEST(Mixer, APannedVoiceLeavesTheFarSideAndAGroupsVolumeScalesOnlyItsOwnVoices) {
    const AudioClipRef tone = sineLoop(100, 1.0, 0.4f);
    Mixer m(44100);
    m.play(1, {tone, 1, true, 1, "", AudioGroup::Engine, 1.0f});
    m.play(2, {tone, 1, true, 1, "", AudioGroup::Music, -0.5f});
    auto both = renderBoth(m, 0.2);
    const auto l = channel(both, 0), r = channel(both, 1);
    EXPECT_NEAR(AudioMeasure::peak(r), 0.4f + 0.2f, 0.01f) << "the right: all of the engine, half the music";
    EXPECT_NEAR(AudioMeasure::peak(l), 0.4f, 0.01f) << "the left: the music in full, none of the engine";
    m.setGroupVolume(AudioGroup::Music, 0.1f, 0.3);
    auto during = channel(renderBoth(m, 0.1), 0);
    EXPECT_GT(AudioMeasure::peak({during.end() - 441, during.end()}), 0.1f) << "a fade, not a jump";
    renderBoth(m, 0.25);
    const auto ducked = renderBoth(m, 0.1);
    EXPECT_NEAR(AudioMeasure::peak(channel(ducked, 0)), 0.04f, 0.005f);
    EXPECT_NEAR(AudioMeasure::peak(channel(ducked, 1)), 0.4f + 0.02f, 0.01f) << "the engine's group keeps its volume";
    EXPECT_FLOAT_EQ(m.groupVolume(AudioGroup::Music), 0.1f);
}

TEST(Mixer, GainAndMasterChangesGlideInsteadOfJumping) {
    const AudioClipRef loop = sineLoop(100, 1.0, 0.8f);
    Mixer m(44100);
    m.play(1, {loop, 0.1f, true});
    render(m, 0.1);
    m.setGain(1, 1.0f);
    m.setMasterVolume(0.9f);
    auto out = render(m, 0.1);
    EXPECT_LE(AudioMeasure::largestStep(out), AudioMeasure::largestStep(loop->samples()) * 1.001f);
    // Once both glides are done the peak is 0.8 * 1.0 * 0.9 = 0.72.
    EXPECT_NEAR(AudioMeasure::peak({out.end() - 4410, out.end()}), 0.72f, 0.01f);
}

TEST(Mixer, SkippingLeavesEveryVoiceWhereRenderingWouldHave) {
    const AudioClipRef loop = sineLoop(37, 0.7, 0.5f);
    Mixer a(48000), b(48000);
    for (Mixer* m : {&a, &b}) {
        m->play(1, {loop, 0.2f, true, 0.8f});
        m->play(2, {loop, 0.5f, false, 1.3f});
        m->setGain(1, 0.9f);
        m->setPitch(1, 1.7f);
        m->stop(2, 0.2);
    }
    render(a, 0.1);
    b.skip(4800);
    auto ra = render(a, 0.3), rb = render(b, 0.3);
    // A skip empties the limiter's look-ahead: the voices' own sound follows it.
    for (size_t i = Mixer::kLookAhead; i < ra.size(); i += 101) ASSERT_NEAR(ra[i], rb[i], 1e-4f) << i;
}

TEST(AudioClip, AClipMadeOnDemandHasItsLengthAtOnceAndIsMadeOnceOnItsFirstReadFromAnyThread) {
    std::atomic<int> made{0};
    // The maker returns too few samples, some out of range: the clip keeps its length, clamped.
    const auto clip = makeLazyClip("tone", 44100, 4410, [&] {
        ++made;
        std::vector<float> s(1000, 0.5f);
        s[0] = 3.0f;
        return s;
    });
    EXPECT_EQ(clip->frames(), 4410u);
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    EXPECT_FALSE(clip->made());
    std::vector<std::thread> readers;
    readers.reserve(4);
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { EXPECT_EQ(clip->samples().size(), 4410u); });
    for (auto& t : readers) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_TRUE(clip->made());
    EXPECT_EQ(clip->samples()[0], 1.0f);
    EXPECT_EQ(clip->samples()[999], 0.5f);
    EXPECT_EQ(clip->samples()[1000], 0.0f) << "padded with silence to its length";
}

TEST(NullAudioBackend, PlaysAClipMadeOnDemandThroughWithoutMakingItAndMakesItForACapture) {
    Engine e;
    auto* null = AudioSystem::of(e).nullBackend();
    ASSERT_NE(null, nullptr);
    int made = 0;
    const AudioClipRef sine = sineLoop(44, 0.1, 0.5f);
    auto lazy = [&] {
        return makeLazyClip("sine", 44100, sine->frames(), [&] {
            ++made;
            return sine->samples();
        });
    };
    auto* src = e.world().create("Source")->add<AudioSource>();
    src->clip = lazy();
    e.frame(1.0 / 60);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    for (int i = 0; i < 5; ++i) e.frame(1.0 / 60);
    EXPECT_TRUE(src->isPlaying()) << "0.083 s of the 0.1 s clip";
    for (int i = 0; i < 2; ++i) e.frame(1.0 / 60);
    EXPECT_FALSE(src->isPlaying()) << "over after its length";
    EXPECT_EQ(made, 0) << "nothing was heard, so nothing was made";
    null->startCapture();
    src->clip = lazy();
    src->play();
    for (int i = 0; i < 3; ++i) e.frame(1.0 / 60);
    EXPECT_EQ(made, 1);
    EXPECT_GT(AudioMeasure::peak(null->captured().left), 0.45f) << "the capture heard the clip's own samples";
}

TEST(NullAudioBackend, CapturesTheMixOnTheUnscaledClockWithTheTimeScaleNotStretchingIt) {
    Engine e;
    auto* null = AudioSystem::of(e).nullBackend();
    ASSERT_NE(null, nullptr);
    e.frame(1.0 / 60);
    null->startCapture();
    auto* src = e.world().create("Source")->add<AudioSource>();
    src->clip = sineLoop(44, 0.1, 0.5f);  // a 0.1 s one-shot
    src->play();
    e.time().setTimeScale(0.25);
    for (int i = 0; i < 12; ++i) e.frame(1.0 / 60);
    const auto& out = null->captured().left;
    EXPECT_EQ(out.size(), size_t(12 * 735)) << "one sample per 1/44100 s of real time";
    EXPECT_GT(AudioMeasure::peak({out.begin(), out.begin() + 4400}), 0.45f);
    // The limiter's look-ahead delays the output.
    EXPECT_EQ(AudioMeasure::peak({out.begin() + 4411 + Mixer::kLookAhead, out.end()}), 0.0f)
        << "the clip lasts 0.1 s of real time";
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
