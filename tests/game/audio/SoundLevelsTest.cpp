// The game's clips measured as they are rendered: levels by loudness, headroom in every mix the
// scenes can make, the crash over the music, the loops' bass and seams.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/EngineSound.h"
#include "audio/GameSounds.h"
#include "audio/MusicLoops.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/Mixer.h"

using eng::AudioMeasure;
using game::GameSounds;

namespace {

struct ClipCase {
    const char* name;
    eng::AudioClipRef (*make)();
    bool loop;
    double minLufs, maxLufs;  // loudest 400 ms
};

const ClipCase kClips[] = {
    {"menu music", &GameSounds::menuMusic, true, -32, -22},
    {"race music", &GameSounds::raceMusic, true, -32, -22},
    {"click", &GameSounds::click, false, -32, -20},
    {"connect chime", &GameSounds::connectChime, false, -28, -18},
    {"race won", &GameSounds::raceWon, false, -28, -16},
    {"race lost", &GameSounds::raceLost, false, -28, -16},
    {"crash", &GameSounds::crash, false, -22, -12},
    {"engine", &GameSounds::engineLoop, true, -30, -14},
};

TEST(SoundLevels, EveryClipSoundsWithItsPeakAndLoudnessInRangeAndOneShotsStartAndEndAtZero) {
    for (const auto& c : kClips) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        const auto& s = clip->samples();
        const double loudness = AudioMeasure::momentaryMax(s, clip->sampleRate());
        EXPECT_GE(loudness, c.minLufs);
        EXPECT_LE(loudness, c.maxLufs);
        EXPECT_GT(AudioMeasure::peak(s), 0.05f);
        EXPECT_LE(AudioMeasure::peak(s), 0.5f) << "headroom: no clip is made near full scale";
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
        const float own = AudioMeasure::largestStep(clip->samples());
        for (int rate : {44100, 48000}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(rate));
            eng::Mixer m(rate);
            m.play(1, {clip, 1, true});
            // Through the seam and 20 ms on.
            const size_t seam = size_t(clip->length() * rate);
            std::vector<float> both(2 * (seam + size_t(rate / 50)));
            m.render(both.data(), int(both.size() / 2));
            std::vector<float> out(both.size() / 2);
            for (size_t i = 0; i < out.size(); ++i) out[i] = both[2 * i];
            std::vector<float> around(out.end() - 2 * (rate / 50), out.end());
            EXPECT_LE(AudioMeasure::largestStep(around), own * 1.001f);
            EXPECT_FALSE(m.limited());
        }
    }
}

struct SceneMix {
    const char* scene;
    eng::AudioClipRef music;
    std::vector<eng::AudioClipRef> effects;
    /// The loudest the race's engines get together: the player's and the nearest riders' at full revs.
    float engines = 0;
};

float enginesAtFullRevs() {
    const EngineSound e;
    return AudioMeasure::peak(GameSounds::engineLoop()->samples()) *
           (e.fullVolume + EngineSound::kAudibleRiders * e.riderVolume * e.fullVolume);
}

TEST(SoundLevels, MusicWithAnyEffectsAtEvery5msOffsetNeverReachesFullScale) {
    const SceneMix scenes[] = {
        {"menu", GameSounds::menuMusic(), {GameSounds::click(), GameSounds::connectChime()}},
        {"race",
         GameSounds::raceMusic(),
         {GameSounds::click(), GameSounds::raceWon(), GameSounds::raceLost(), GameSounds::crash()},
         enginesAtFullRevs()},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.scene);
        const auto& m = s.music->samples();
        const float musicPeak = AudioMeasure::peak(m) + s.engines;
        for (const auto& e : s.effects) {
            SCOPED_TRACE(e->name());
            EXPECT_LT(AudioMeasure::sweep(m, e->samples(), 44100, 0.005).worst + s.engines, eng::Mixer::kCeiling)
                << "the music and this effect, started at every 5 ms of the loop";
        }
        // Two effects at any 5 ms offset over the music (and the engines): bounded by the sum of the peaks.
        for (size_t i = 0; i < s.effects.size(); ++i)
            for (size_t j = i; j < s.effects.size(); ++j) {
                SCOPED_TRACE(s.effects[i]->name() + " + " + s.effects[j]->name());
                const float pair =
                    AudioMeasure::pairPeak(s.effects[i]->samples(), s.effects[j]->samples(), 44100, 0.005);
                EXPECT_LT(musicPeak + pair, 1.0f);
            }
    }
}

TEST(SoundLevels, TheCrashIsAtLeast3LuAboveTheRaceMusicAndTheLoudestEffect) {
    const double crash = AudioMeasure::momentaryMax(GameSounds::crash()->samples(), 44100);
    const double music = AudioMeasure::momentaryMax(GameSounds::raceMusic()->samples(), 44100);
    EXPECT_GE(crash - music, 3.0) << "crash " << crash << " LUFS, music " << music << " LUFS";
    for (const auto& e : {GameSounds::click(), GameSounds::raceWon(), GameSounds::raceLost()})
        EXPECT_GE(crash, AudioMeasure::momentaryMax(e->samples(), 44100)) << e->name();
}

TEST(SoundLevels, AtMostHalfOfEachLoopsEnergyIsBelow150Hz) {
    for (const auto& c : kClips) {
        if (!c.loop) continue;
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        EXPECT_LE(AudioMeasure::energyShareBelow(clip->samples(), clip->sampleRate(), 150), 0.55);
    }
}

TEST(SoundLevels, NoPhraseOfTheRaceMusicRepeatsBackToBackAcrossTheWholeLoop) {
    const auto clip = GameSounds::raceMusic();
    const auto& s = clip->samples();
    const size_t phrase = size_t(std::lround(game::MusicLoops::kRacePhrase * clip->sampleRate()));
    ASSERT_GE(s.size(), 4 * phrase) << "a race hears several phrases before the loop comes round";
    const size_t phrases = s.size() / phrase;
    EXPECT_LT(s.size() - phrases * phrase, size_t(10)) << "the loop is whole phrases";
    auto at = [&](size_t k, size_t i) { return double(s[(k % phrases) * phrase + i]); };
    for (size_t k = 0; k < phrases; ++k) {
        SCOPED_TRACE("phrase " + std::to_string(k) + " then " + std::to_string((k + 1) % phrases));
        double diff = 0, energy = 0;
        for (size_t i = 0; i < phrase; ++i) {
            diff += (at(k, i) - at(k + 1, i)) * (at(k, i) - at(k + 1, i));
            energy += at(k, i) * at(k, i);
        }
        EXPECT_GT(diff / energy, 0.25) << "the next phrase differs";
    }
}

}  // namespace
