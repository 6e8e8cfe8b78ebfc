// The music as a player hears it around the game's interruptions: down by 20 dB under the pause panel,
// a full-screen ad and while the window is away, and back after; the menu's music started once and
// playing on across its pages.
#include <gtest/gtest.h>

#include "game/RaceFixture.h"
#include "engine/ads/HouseAds.h"
#include "engine/audio/AudioMeasure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "menu/SETTINGUTILS.h"

namespace {

using eng::AudioMeasure;

/// A run that hears only the music (the sound setting off: no engines, no effects).
struct MusicOnly {
    test::GameRun run;
    eng::NullAudioBackend* out = nullptr;
    MusicOnly() {
        SETTINGUTILS::music = true;
        SETTINGUTILS::sound = false;
        SETTINGUTILS::SetSoundStatus();
        out = eng::AudioSystem::of(run.engine()).nullBackend();
        out->startCapture();
    }
    ~MusicOnly() { SETTINGUTILS::music = SETTINGUTILS::sound = false; }
    /// The loudness (both channels) of the next `seconds` of play.
    double listen(double seconds) {
        const size_t from = out->captured().frames();
        run.d().advance(seconds);
        const auto& c = out->captured();
        return AudioMeasure::integratedStereo({c.left.begin() + long(from), c.left.end()},
                                              {c.right.begin() + long(from), c.right.end()}, c.rate);
    }
    void key(const char* name) {
        std::string err;
        ASSERT_TRUE(run.d().key(name, err)) << err;
    }
};

TEST(MusicDuck, ThePausePanelTheWindowAwayAndAFullScreenAdEachTakeTheMusicDown20DbAndGiveItBack) {
    MusicOnly m;
    m.run.race(test::Mode::onePlayer);
    m.run.d().advance(7);  // the race runs
    const double playing = m.listen(2);
    EXPECT_GT(playing, -30) << "the music is heard";

    m.key("Escape");
    m.run.d().advance(0.5);  // the duck's fade
    const double paused = m.listen(2);
    EXPECT_LE(paused, playing - 12) << "under the pause panel";
    EXPECT_GE(paused, playing - 24) << "ducked, still there";
    m.key("Escape");
    m.run.d().advance(0.5);
    EXPECT_NEAR(m.listen(2), playing, 1.5) << "resumed";

    std::string err;
    ASSERT_TRUE(m.run.d().load("MenuScene_KTB", err)) << err;
    m.run.d().advance(3);
    const double menu = m.listen(2);
    EXPECT_GT(menu, -30);
    eng::Input::current()->focusChanged(false);
    m.run.d().advance(0.5);
    EXPECT_LE(m.listen(2), menu - 12) << "while the window is away";
    eng::Input::current()->focusChanged(true);
    m.run.d().advance(0.5);
    EXPECT_NEAR(m.listen(2), menu, 1.5);

    auto* ads = eng::HouseAds::current();
    ASSERT_NE(ads, nullptr);
    m.run.uncapAds();  // the service's own frequency cap is not under test here
    ads->showInterstitial();
    m.run.d().advance(0.5);
    ASSERT_NE(ads->shownCard(), nullptr);
    EXPECT_LE(m.listen(1), menu - 12) << "under a full-screen ad";
    ads->closeCard(*ads->shownCard());
    m.run.d().advance(0.5);
    EXPECT_NEAR(m.listen(2), menu, 1.5);
}

TEST(MusicDuck, TheMenuMusicStartsOnceAndPlaysOnAcrossThePages) {
    MusicOnly m;
    std::string err;
    ASSERT_TRUE(m.run.d().load("MenuScene_KTB", err)) << err;
    m.run.d().advance(2);
    for (const char* page :
         {"Canvas/MainMenu/PlayButton", "Canvas/ModeSelection/Cards/Slot2/SixPlayersCard/SelectButton",
          "Canvas/UpgradePage/BackButton"}) {
        ASSERT_TRUE(m.run.d().tap(page, err)) << err;
        m.run.d().advance(1.5);
    }
    size_t starts = 0;
    for (const auto& p : m.out->plays()) starts += p.clip == "menuMusic";
    EXPECT_EQ(starts, 1u) << "no second start a frame later, none on coming back to the main menu";
    bool playing = false;
    for (const auto& v : m.out->sounding()) playing |= v.clip == "menuMusic";
    EXPECT_TRUE(playing);
}

}  // namespace
