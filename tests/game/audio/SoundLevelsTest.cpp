// The game's clips measured as they are rendered: each at its own loudness, the limiter holding the
// race's loudest pile-up under -1 dBTP, the crash over the music, the loops' bass and seams.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/EngineSound.h"
#include "audio/GameSounds.h"
#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/Mixer.h"

using eng::AudioMeasure;
using game::GameSounds;

namespace {

using game::MusicLoops;
using Lufs = game::SoundEffects::Lufs;

// One row of the table that the measuring tests walk. `make` is a function pointer, so building
// the table fetches no clip; each test asks for its clips when it runs. `loop` picks the measure
// and which tests the row takes part in.
struct ClipCase {
    const char* name;
    eng::AudioClipRef (*make)();
    bool loop;
    double target;  // LUFS of one channel: a loop's whole, a one-shot's loudest 400 ms
};

// The targets come from the same constants the game's code declares, so a level changed there
// moves the expectation with it. The loudness, seam and bass tests see just the clips listed here,
// so a new clip needs a row to be measured.
const ClipCase kClips[] = {
    {"menu music", &GameSounds::menuMusic, true, MusicLoops::kMenuLufs},
    {"race music", &GameSounds::raceMusic, true, MusicLoops::kRaceLufs},
    {"click", &GameSounds::click, false, Lufs::click},
    {"connect chime", &GameSounds::connectChime, false, Lufs::connectChime},
    {"race won", &GameSounds::raceWon, false, Lufs::raceWon},
    {"race lost", &GameSounds::raceLost, false, Lufs::raceLost},
    {"crash", &GameSounds::crash, false, Lufs::crash},
    {"engine idle", &GameSounds::engineIdle, true, Lufs::engineIdle},
    {"engine low", &GameSounds::engineLow, true, Lufs::engineLow},
    {"engine high", &GameSounds::engineHigh, true, Lufs::engineHigh},
    {"count beep", &GameSounds::countBeep, false, Lufs::countBeep},
    {"go beep", &GameSounds::goBeep, false, Lufs::goBeep},
    {"stunt start", &GameSounds::stuntStart, false, Lufs::stuntStart},
    {"stunt landed", &GameSounds::stuntLanded, false, Lufs::stuntLanded},
    {"coin", &GameSounds::coin, false, Lufs::coin},
    {"booster", &GameSounds::booster, false, Lufs::booster},
    {"respawn", &GameSounds::respawn, false, Lufs::respawn},
    {"landing", &GameSounds::landing, false, Lufs::landing},
};

// The target is checked from both sides, within 0.5, because a clip that meets its peak ceiling by
// being turned down would pass a peak check alone.
TEST(SoundLevels, EveryClipReachesItsOwnLoudnessUnderItsPeakCeilingAndOneShotsStartAndEndAtZero) {
    for (const auto& c : kClips) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        const auto& s = clip->samples();
        // A loop sounds on and on, so its average over the whole clip is what counts; a one-shot
        // is too short for that and is judged by its loudest window.
        const double loudness = c.loop ? AudioMeasure::integrated(s, clip->sampleRate(), true)
                                       : AudioMeasure::momentaryMax(s, clip->sampleRate());
        EXPECT_NEAR(loudness, c.target, 0.5) << "a peak ceiling that held the clip under its target";
        // 0.71 of full scale is about -3 dB: 20 * log10(0.71) = -2.97.
        EXPECT_LE(AudioMeasure::truePeak(s), 0.71f) << "headroom: no clip is made near full scale";
        // A one-shot is surrounded by silence, so a first or last sample away from zero would be
        // heard as a click. A loop has no such edge: its end runs into its own start.
        if (!c.loop) {
            EXPECT_LT(std::abs(s.front()), 1e-3f);
            EXPECT_LT(std::abs(s.back()), 1e-3f);
        }
    }
}

TEST(SoundLevels, LoopSeamsStayWithinTheClipsOwnStepAtTheClipRateAndOnA48kHzDevice) {
    for (const auto& c : kClips) {
        if (!c.loop) continue;
        const auto clip = c.make();
        // The yardstick is the clip's own steepest sample-to-sample change: a jump at the seam
        // larger than that would stand out as a click.
        const float own = AudioMeasure::largestStep(clip->samples());
        for (int rate : {44100, 48000}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rate));
            // A fresh mixer for each rate starts the clip from its beginning, which puts the seam
            // at `clip->length() * rate` frames.
            eng::Mixer m(rate);
            m.play(1, {clip, 1, true});
            // Through the seam and 20 ms on.
            const size_t seam = size_t(clip->length() * rate);
            // Two floats a frame, for left and right. `rate / 50` is 20 ms: 882 frames at 44100
            // and 960 at 48000.
            std::vector<float> both(2 * (seam + size_t(rate / 50)));
            m.render(both.data(), int(both.size() / 2));
            std::vector<float> out(both.size() / 2);
            for (size_t i = 0; i < out.size(); ++i) out[i] = both[2 * i];
            // The last 40 ms of the render, so the seam lies in the middle: at 44100 that is 1764
            // samples, 882 on either side.
            std::vector<float> around(out.end() - 2 * (rate / 50), out.end());
            EXPECT_LE(AudioMeasure::largestStep(around), own * 1.001f);
            // A limiter at work would reshape the samples, and the step measured above would no
            // longer be that of the clip.
            EXPECT_FALSE(m.limited());
        }
    }
}

TEST(SoundLevels, TheRacesLoudestPileUpThroughTheMixerStaysUnderMinusOneDbTruePeak) {
    // The race music, the player's engine and two riders' at full revs, and the loudest effects all
    // starting together: far over full scale summed, so the limiter has to act, and the device still
    // gets nothing above -1 dBTP.
    const EngineSound e;
    eng::Mixer m(44100);
    // Each play takes the next id, so the voices sound together under ids of their own.
    eng::VoiceId id = 1;
    m.play(id++, {GameSounds::raceMusic(), 1, true, 1, "", eng::AudioGroup::Music});
    // A rider's engine is scaled by both volumes, the player's by the full volume alone.
    for (float gain : {e.fullVolume, e.riderVolume * e.fullVolume, e.riderVolume * e.fullVolume})
        m.play(id++, {GameSounds::engineHigh(), gain, true, 1, "", eng::AudioGroup::Engine});
    for (auto* clip : {&GameSounds::crash, &GameSounds::raceWon, &GameSounds::landing, &GameSounds::booster})
        m.play(id++, {(*clip)(), 1, false});
    std::vector<float> both(2 * 44100);
    m.render(both.data(), 44100);
    std::vector<float> left(44100);
    for (size_t i = 0; i < left.size(); ++i) left[i] = both[2 * i];
    // These two checks keep the last one honest: had the mix never passed full scale, the ceiling
    // would hold without the limiter doing anything.
    EXPECT_TRUE(m.limited());
    EXPECT_GT(m.peakBeforeLimiter(), 1.0f);
    // The peak is measured on the left channel; -1 dB is about 0.891 of full scale.
    EXPECT_LE(AudioMeasure::dB(AudioMeasure::truePeak(left)), -1.0);
}

TEST(SoundLevels, TheCrashIsAtLeast3LuAboveTheRaceMusicAndTheLoudestEffect) {
    // Crash and music are both taken at their loudest 400 ms, so a short effect is compared with
    // the music's strongest moment and not with its average.
    const double crash = AudioMeasure::momentaryMax(GameSounds::crash()->samples(), 44100);
    const double music = AudioMeasure::momentaryMax(GameSounds::raceMusic()->samples(), 44100);
    EXPECT_GE(crash - music, 3.0) << "crash " << crash << " LUFS, music " << music << " LUFS";
    // Against the other effects the crash needs no margin: being equally loud is enough.
    for (const auto& e : {GameSounds::click(), GameSounds::raceWon(), GameSounds::raceLost(), GameSounds::booster(),
                          GameSounds::goBeep(), GameSounds::stuntLanded(), GameSounds::landing()})
        EXPECT_GE(crash, AudioMeasure::momentaryMax(e->samples(), 44100)) << e->name();
}

TEST(SoundLevels, UnderAThirdOfTheMusicsAndHalfOfTheEnginesEnergyIsBelow150Hz) {
    for (const auto& c : kClips) {
        if (!c.loop) continue;
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        // The clips are compared by reference, which works because GameSounds hands out the same
        // clip on each call. The music gets the stricter share, 0.3 against 0.5 for the engines.
        const bool music = clip == GameSounds::menuMusic() || clip == GameSounds::raceMusic();
        EXPECT_LE(AudioMeasure::energyShareBelow(clip->samples(), clip->sampleRate(), 150), music ? 0.3 : 0.5);
    }
}

TEST(SoundLevels, NoPhraseOfTheRaceMusicRepeatsBackToBackAcrossTheWholeLoop) {
    const auto clip = GameSounds::raceMusic();
    const auto& s = clip->samples();
    // Rounded to whole samples, so over several phrases the rounding can add up to a few samples;
    // the check on the remainder below leaves room for that.
    const size_t phrase = size_t(std::lround(game::MusicLoops::kRacePhrase * clip->sampleRate()));
    ASSERT_GE(s.size(), 4 * phrase) << "a race hears several phrases before the loop comes round";
    const size_t phrases = s.size() / phrase;
    EXPECT_LT(s.size() - phrases * phrase, size_t(10)) << "the loop is whole phrases";
    // The phrase number wraps, so the last phrase is also compared with the first, as it is heard
    // when the loop comes round.
    auto at = [&](size_t k, size_t i) { return double(s[(k % phrases) * phrase + i]); };
    for (size_t k = 0; k < phrases; ++k) {
        SCOPED_TRACE("phrase " + std::to_string(k) + " then " + std::to_string((k + 1) % phrases));
        double diff = 0, energy = 0;
        for (size_t i = 0; i < phrase; ++i) {
            diff += (at(k, i) - at(k + 1, i)) * (at(k, i) - at(k + 1, i));
            energy += at(k, i) * at(k, i);
        }
        // The squared difference is relative to the phrase's own energy, so quiet and loud phrases
        // are judged alike. An exact repeat gives 0, and the same phrase at half the level gives
        // (1 - 0.5)^2 = 0.25, which is still too alike to pass.
        EXPECT_GT(diff / energy, 0.25) << "the next phrase differs";
    }
}

}  // namespace
