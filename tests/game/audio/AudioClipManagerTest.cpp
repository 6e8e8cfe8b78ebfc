/*
 * Plays sound cues through AudioClipManager in cut-down menu and race scenes, then checks the
 * voices, gains and recorded plays that result. Each test runs once on the null back end and once
 * on SDL_mixer. Both runs check the state of the players and their sources, while checks on the
 * play log need the null back end and are guarded by `records()`. Time moves only through `run`,
 * which steps engine frames, so on the null back end a clip's end depends on the frames run and
 * not on the wall clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Engine.h"
#include "menu/SETTINGUTILS.h"

using namespace eng;
using game::GameSounds;

namespace {

// `seconds` is time before the engine's time scale is applied. Rounding the frame count matters:
// 0.2 s at 1/60 s is 12 frames, and truncating a quotient just under 12 would lose one.
void run(Engine& e, double seconds, double dt = 1.0 / 60) {
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) e.frame(dt);
}

/// The menu and race scenes reduced to their AudioClipManager, on the null back end or, with the
/// parameter set, on SDL_mixer (the tests run with SDL_AUDIODRIVER=dummy).
class SoundCues : public ::testing::TestWithParam<bool> {
protected:
    // The audio system goes in before any scene loads, and the manager is fetched only after the
    // load that creates it.
    void SetUp() override {
        // The silent device of SDL, as the test scripts choose it; kept when the caller chose another.
        if (GetParam()) setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = &AudioSystem::install(e, GetParam());
        // A null back end when SDL_mixer was asked for means no device opened. Skipping here keeps
        // the test body from running with `cues` still null.
        if (GetParam() && audio->nullBackend()) GTEST_SKIP() << "no audio device opens here";
        e.registerScene("MenuScene_KTB", [&] {
            e.world().create("AudioClipManager")->add<AudioClipManager>()->Sounds = GameSounds::makeMenuClipList();
        });
        e.registerScene("GameScene", [&] {
            e.world().create("AudioClipManager")->add<AudioClipManager>()->Sounds = GameSounds::makeRaceClipList();
        });
        ASSERT_TRUE(e.loadSceneNow("MenuScene_KTB"));
        cues = AudioClipManager::Instance();
        ASSERT_NE(cues, nullptr);
    }
    void TearDown() override {
        // The flags are process-wide: leave them as the program starts them.
        SETTINGUTILS::music = SETTINGUTILS::sound = false;
    }
    // Null when running on SDL_mixer, so callers test it before using the log or `playsOf`.
    NullAudioBackend* records() { return audio->nullBackend(); }
    // Counts plays started so far, including finished or replaced ones; `sounding()` is the list
    // to ask for what is heard now.
    size_t playsOf(const std::string& player) {
        size_t n = 0;
        for (auto& p : records()->plays()) n += p.player == player;
        return n;
    }

    Engine e;
    AudioSystem* audio = nullptr;
    // Belongs to the menu scene's world. Once another scene is loaded it may be compared as an
    // address but not used.
    AudioClipManager* cues = nullptr;
};

TEST_P(SoundCues, Cue0TwiceRestartsTheMusicFromTheBeginning) {
    cues->Play(0);
    AudioSource* music = SoundPlayer::music().musicSource();
    ASSERT_NE(music, nullptr);
    // The voice id is kept because the AudioSource stays the same across a restart; only a changed
    // id shows that playback began anew.
    VoiceId first = music->voice();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    run(e, 0.5);
    cues->Play(AudioClipManager::MenuSounds::BG);
    EXPECT_NE(music->voice(), first) << "a new voice, from the clip's start";
    EXPECT_FALSE(audio->backend().isPlaying(first)) << "the old one was stopped";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(SoundPlayer::music().voices().size(), 1u) << "music has one voice";
    if (records()) {
        EXPECT_EQ(playsOf(SoundPlayer::kMusicObject), 2u);
        EXPECT_EQ(records()->plays().back().clip, "menuMusic");
        EXPECT_TRUE(records()->plays().back().loop);
        EXPECT_EQ(records()->sounding().size(), 1u);
    }
}

TEST_P(SoundCues, TwoQuickClicksOverlapOnTwoVoicesAndAFreeVoiceIsReused) {
    cues->Play(1);
    // One frame is shorter than the click, so the first voice is still busy and the second click
    // needs another.
    run(e, 1.0 / 60);
    cues->Play(AudioClipManager::MenuSounds::Button);
    auto voices = SoundPlayer::oneShot().voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[0]->isPlaying());
    EXPECT_TRUE(voices[1]->isPlaying());
    EXPECT_EQ(voices[0]->clip, GameSounds::click());
    if (!records()) return;  // a real device finishes clips in real time: the rest needs the null clock
    // By now both clicks have ended on the null clock, so the third play is logged while the voice
    // count stays at 2.
    run(e, 0.2);
    cues->Play(1);
    EXPECT_EQ(SoundPlayer::oneShot().voices().size(), 2u) << "a finished voice is taken again";
    EXPECT_EQ(playsOf(SoundPlayer::kOneShotObject), 3u);
    EXPECT_EQ(records()->plays().back().volume, 1.0f);
}

TEST_P(SoundCues, MutedPlayersAreSilentAndUnmutedMusicIsHeardAgain) {
    // The settings flags off: the music player, and the one-shot and looping players, are muted.
    SETTINGUTILS::music = false;
    SETTINGUTILS::sound = false;
    // The flags are plain values; this call applies them to the players, so it is repeated after
    // each change.
    SETTINGUTILS::SetSoundStatus();
    EXPECT_TRUE(SoundPlayer::looping().muted());
    cues->Play(0);
    cues->Play(1);
    AudioSource* music = SoundPlayer::music().musicSource();
    AudioSource* click = SoundPlayer::oneShot().voices().at(0);
    // Muting sets the gain to zero but still lets the cue start, which is why the music can come
    // back later without a new play.
    EXPECT_EQ(music->gain(), 0.0f);
    EXPECT_EQ(click->gain(), 0.0f);
    if (records()) {
        EXPECT_FALSE(records()->audible(SoundPlayer::kMusicObject));
        EXPECT_FALSE(records()->audible(SoundPlayer::kOneShotObject));
    }
    run(e, 1.0 / 60);
    cues->Play(1);  // a second voice is added while muted: it is muted too
    ASSERT_EQ(SoundPlayer::oneShot().voices().size(), 2u);
    EXPECT_EQ(SoundPlayer::oneShot().voices()[1]->gain(), 0.0f);
    // Long enough for both clicks to end, while the looping music runs on unheard.
    run(e, 1.0);
    SETTINGUTILS::music = true;
    SETTINGUTILS::SetSoundStatus();
    EXPECT_FALSE(SoundPlayer::music().muted());
    EXPECT_TRUE(SoundPlayer::oneShot().muted()) << "sound is still off";
    EXPECT_TRUE(music->isPlaying()) << "the muted music kept looping";
    EXPECT_EQ(music->gain(), 1.0f);
    if (records()) {
        EXPECT_TRUE(records()->audible(SoundPlayer::kMusicObject));
        EXPECT_EQ(playsOf(SoundPlayer::kMusicObject), 1u) << "unmuting does not restart it";
    }
}

TEST_P(SoundCues, AnIndexPastTheListOrAnEmptyEntryPlaysNothing) {
    ASSERT_TRUE(e.loadSceneNow("GameScene"));
    AudioClipManager* race = AudioClipManager::Instance();
    ASSERT_NE(race, nullptr);
    EXPECT_NE(race, cues) << "the reference is renewed once the menu's manager is gone";
    ASSERT_EQ(race->Sounds.size(), 15u);
    // With 15 entries the valid indices are 0 to 14, so 15 is the first one past the end and -1
    // lies before the start.
    for (int i : {16, 15, -1}) {
        EXPECT_FALSE(race->canPlay(i)) << i;
        race->Play(i);
        race->PlaywithDelay(i);
    }
    // A delayed play would not show inside the call itself, so some frames pass before the players
    // are checked.
    run(e, 0.1);
    EXPECT_TRUE(SoundPlayer::oneShot().voices().empty());
    EXPECT_FALSE(SoundPlayer::music().musicSource()->isPlaying());
    if (records()) {
        EXPECT_TRUE(records()->plays().empty());
    }
}

TEST_P(SoundCues, BGvolumeChangerRestoresFullMusicVolumeAfterItsWaitInGameTime) {
    cues->Play(0);
    SoundPlayer::music().setVolumePercent(30);
    EXPECT_FLOAT_EQ(SoundPlayer::music().musicSource()->gain(), 0.3f);
    // The scale slows game time but not the seconds given to `run`: 3.9 s make 1.95 s of game
    // time, just short of the wait of 2, and 0.2 s more make 2.05.
    e.time().setTimeScale(0.5);
    cues->BGvolumeChanger(2);
    run(e, 3.9);
    EXPECT_FLOAT_EQ(SoundPlayer::music().volume(), 0.3f) << "2 s of game time take 4 s at scale 0.5";
    run(e, 0.2);
    EXPECT_EQ(SoundPlayer::music().volume(), 1.0f);
    EXPECT_EQ(SoundPlayer::music().musicSource()->gain(), 1.0f);
}

// The parameter is the `GetParam()` handed to the audio install: false for the null back end, true
// for SDL_mixer.
INSTANTIATE_TEST_SUITE_P(Backends, SoundCues, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "SdlMixer" : "Null"; });

}  // namespace
