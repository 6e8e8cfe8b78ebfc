// The game's clips are made once per process and synthesised only when heard: a headless race plays
// its music and engines without synthesising them, and what a device hears is exactly the music as
// composed.
#include <gtest/gtest.h>

#include "../RaceFixture.h"
#include "audio/GameSounds.h"
#include "audio/MusicLoops.h"
#include "audio/SoundEffects.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

using game::GameSounds;
using game::MusicLoops;
using game::SoundEffects;

namespace {

// Ties the clip the game shares to the function that composes it afresh. `name` has to match the
// name the clip itself carries, which the last test checks.
struct Pair {
    const char* name;
    eng::AudioClipRef (*cached)();
    eng::AudioClipRef (*synthesised)();
};

const Pair kPairs[] = {
    {"menuMusic", &GameSounds::menuMusic, &MusicLoops::menu},
    {"raceMusic", &GameSounds::raceMusic, &MusicLoops::race},
    {"click", &GameSounds::click, &SoundEffects::click},
    {"connectChime", &GameSounds::connectChime, &SoundEffects::connectChime},
    {"raceWon", &GameSounds::raceWon, &SoundEffects::raceWon},
    {"raceLost", &GameSounds::raceLost, &SoundEffects::raceLost},
    {"crash", &GameSounds::crash, &SoundEffects::crash},
    {"engineIdle", &GameSounds::engineIdle, &SoundEffects::engineIdle},
    {"engineLow", &GameSounds::engineLow, &SoundEffects::engineLow},
    {"engineHigh", &GameSounds::engineHigh, &SoundEffects::engineHigh},
    {"countBeep", &GameSounds::countBeep, &SoundEffects::countBeep},
    {"goBeep", &GameSounds::goBeep, &SoundEffects::goBeep},
    {"stuntStart", &GameSounds::stuntStart, &SoundEffects::stuntStart},
    {"stuntLanded", &GameSounds::stuntLanded, &SoundEffects::stuntLanded},
    {"coin", &GameSounds::coin, &SoundEffects::coin},
    {"booster", &GameSounds::booster, &SoundEffects::booster},
    {"respawn", &GameSounds::respawn, &SoundEffects::respawn},
    {"landing", &GameSounds::landing, &SoundEffects::landing},
};

TEST(SoundsOnDemand, AHeadlessRaceSoundsItsMusicAndEnginesWithoutSynthesisingThem) {
    // Whether a clip is made is state of the whole process. If an earlier test has already
    // listened to one, this test can prove nothing and is skipped. Asking for the cached clip does
    // not make it.
    for (const auto& p : kPairs)
        if (p.cached()->made()) GTEST_SKIP() << p.name << " was heard earlier in this process";
    test::GameRun run;
    run.race(test::Mode::sixPlayers, 10);
    // The race is stepped on before looking, so that the voices have been started.
    run.d().frames(240);
    auto* null = eng::AudioSystem::of(run.engine()).nullBackend();
    ASSERT_NE(null, nullptr);
    bool music = false, engine = false;
    // Voices are recognised by clip name, which can be read without touching a sample.
    for (const auto& v : null->sounding()) {
        music |= v.clip == "raceMusic";
        engine |= v.clip == "engineLow";
    }
    EXPECT_TRUE(music) << "the race music plays";
    EXPECT_TRUE(engine) << "the engines sound";
    // Checked after both sounds were seen playing; otherwise a race that played nothing would pass
    // as well.
    for (const auto& p : kPairs) EXPECT_FALSE(p.cached()->made()) << p.name;
}

// Reading the samples makes the clips for the rest of the process, so this test stands after the
// headless race, which would otherwise be skipped.
TEST(SoundsOnDemand, EachClipIsOncePerProcessAndWhenHeardIsTheSynthesisedClipSampleForSample) {
    for (const auto& p : kPairs) {
        SCOPED_TRACE(p.name);
        const auto clip = p.cached();
        EXPECT_EQ(p.cached(), clip) << "the same clip every time";
        const auto made = p.synthesised();
        EXPECT_EQ(clip->name(), p.name);
        EXPECT_EQ(clip->name(), made->name());
        EXPECT_EQ(clip->sampleRate(), made->sampleRate());
        // The frame count is read ahead of the samples, so a wrongly promised length shows up even
        // though synthesis would settle it a line later.
        EXPECT_EQ(clip->frames(), made->frames()) << "the length is known before synthesis";
        // Exact equality with no tolerance: synthesis has to give the same result each time.
        // EXPECT_TRUE reports a mismatch without printing long runs of samples.
        EXPECT_TRUE(clip->samples() == made->samples());
    }
}

}  // namespace
