/*
 * Runs whole races in 0.02 s frames and checks what happens around the start: the timed 3, 2, 1,
 * GO text, the gates and controls that open with it, the help card that holds it back, and the
 * restart, along with hiding the HUD and the win and loss sounds. Every test builds its own
 * FlowRun and loads a race, which stores the load time as t0, then steps game time forward. Since
 * until() counts from t0, a test that measures from a later event has to move t0 itself.
 * GameManager and RaceManager are singletons that a reload replaces, so they are looked up again
 * after one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlowRun.h"
#include "audio/AudioClipManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using test::FlowRun;
using test::Mode;

// Rows must be in rising order of `at`: until() only steps forward and returns at once for a time
// already past.
struct Moment {
    double at;  // seconds after the countdown started
    const char* text;  // the number shown
    float scale;  // its x and y scale; NAN: not checked
    float alpha;  // its fade; NAN: not checked
    bool started;  // the race has started
};

TEST(Countdown, NumbersPopAndFadeOnTheTimelineAndTheRaceStartsAtFivePointThree) {
    FlowRun f;
    f.race(Mode::sixPlayers);
    auto& text = *f.gm().raceCountDownTxt;
    const float base = text.object().localScale().x;
    // The times lie a little to either side of a change, never on it: 5.26 and 5.34 bracket the
    // start at 5.3. The 2.30 row works out as follows: "2" pops at about 1.7, grows from about 1.8
    // at 4 units a second, and after 0.5 s stands at 1 + 4 * 0.5 = 3.
    const Moment moments[] = {
        {0.46, "3", base, 1.0f, false},  // nothing yet
        {0.60, "3", NAN, 1.0f, false},  // growing from the set-up scale; the fade starts now
        {1.10, "3", NAN, 0.5f, false},  // half faded (real time, frames of 0.02 s)
        {1.66, "3", NAN, 0.0f, false},
        {1.74, "2", 1.0f, NAN, false},  // popped back to 1, grows after 0.1 s
        {2.30, "2", 1.0f + 4.0f * 0.5f, NAN, false},
        {2.94, "1", 1.0f, NAN, false},
        {4.14, "GO", 1.0f, NAN, false},
        {5.26, "GO", NAN, NAN, false},
        {5.34, "GO", NAN, NAN, true},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE("t = " + std::to_string(m.at));
        f.until(m.at);
        EXPECT_EQ(text.text, m.text);
        // NAN compares unequal even to itself, so an unchecked value has to be recognised with
        // isnan.
        if (!std::isnan(m.scale)) {
            // Within one frame's growth (4 units a second, frames of 0.02 s).
            EXPECT_NEAR(text.object().localScale().x, m.scale, 0.09f);
            EXPECT_NEAR(text.object().localScale().y, m.scale, 0.09f);
        }
        if (!std::isnan(m.alpha)) {
            EXPECT_NEAR(text.fadeAlpha(), m.alpha, 0.05f);
        }
        EXPECT_EQ(RaceManager::_instance->isRaceStarted, m.started);
    }
    EXPECT_FALSE(f.gm().raceCountDownPopup->activeSelf());
    EXPECT_FALSE(text.object().activeSelf());
}

TEST(Countdown, NoBikeMovesUnderItsOwnPowerBeforeTheStartAndAllSixGatesDropTogether) {
    FlowRun f;
    f.race(Mode::sixPlayers);
    f.steps(2);
    // The throttle is held through the whole countdown, so a bike that took input early would show
    // it below.
    f.keyDown("RightArrow");
    // The player goes first, so x0[0] further down is the player's starting place.
    std::vector<DirtBikeController*> bikes{&f.player()};
    for (int k = 0; k < 5; ++k) bikes.push_back(&f.rider(k));
    std::vector<float> x0;
    x0.reserve(bikes.size());
    for (auto* b : bikes) x0.push_back(b->object().position().x);
    auto& gates = f.gm().startStandList;
    ASSERT_EQ(gates.size(), 5u);
    // The list holds only five gates; the sixth is the separate startStand. The moving arm of each
    // is its first child.
    std::vector<eng::SceneObject*> arms{f.gm().startStand->child(0)};
    for (auto& g : gates) arms.push_back(g->child(0));

    f.until(5.26);
    for (size_t i = 0; i < bikes.size(); ++i) {
        EXPECT_NEAR(bikes[i]->object().position().x, x0[i], 0.05f) << "bike " << i;
        EXPECT_EQ(bikes[i]->_vertical, 0.0f);
        EXPECT_FALSE(bikes[i]->enableControlls);
    }
    for (auto* arm : arms) {
        // Until the start the arm stays up because its animator is switched off, so both the
        // switch and the angle are checked.
        EXPECT_FALSE(arm->get<eng::Animator>()->enabled());
        EXPECT_NEAR(arm->localEulerAngles().z, 0.0f, 1e-3f);
    }
    f.until(5.32);
    for (auto* arm : arms) EXPECT_TRUE(arm->get<eng::Animator>()->enabled());
    for (auto* b : bikes) EXPECT_TRUE(b->enableControlls);
    f.until(6.0);
    // Angles read back in the range 0 to 360, so an arm that fell by 85 degrees reads 360 - 85 =
    // 275.
    for (auto* arm : arms) EXPECT_NEAR(arm->localEulerAngles().z, 360.0f - 85.0f, 0.01f) << arm->path();
    EXPECT_GT(f.player().object().position().x, x0[0] + 0.5f) << "the throttle key drives once the race runs";
}

TEST(Countdown, HelpIsShownBeforeTheFirstRaceOnlyAlsoAcrossARestart) {
    FlowRun f;
    f.race(Mode::onePlayer, 1, /*skipHelp=*/false);
    auto* help = f.gm().helpImg.get();
    EXPECT_TRUE(help->activeSelf());
    EXPECT_FALSE(f.gm().raceCountDownPopup->activeSelf());
    // Eight seconds is well beyond the 5.3 s a countdown takes, so one running behind the card
    // would have started the race by now.
    f.until(8);
    EXPECT_FALSE(RaceManager::_instance->isRaceStarted) << "the countdown waits for the continue button";
    EXPECT_EQ(eng::Prefs::getString("help"), "true");

    std::string err;
    ASSERT_TRUE(f.run.d().tap("ContinueButton", err)) << err;
    f.run.d().frames(1);  // the driver lifts the finger in its next frame
    f.stepUntil([&] { return !help->activeSelf(); }, 10);
    const double clicked = f.now();
    EXPECT_TRUE(f.gm().raceCountDownPopup->activeSelf());
    EXPECT_EQ(eng::Prefs::getString("help"), "false");
    // 400 frames are 8 s of game time at normal speed, enough for the 5.3 s countdown with room to
    // spare.
    f.stepUntil([] { return RaceManager::_instance->isRaceStarted; }, 400);
    EXPECT_NEAR(f.now() - clicked, 5.3, 0.05);

    // A restart in slow motion: the next race counts down at once, at normal speed.
    f.playerStunts().PerformRandomStunt();
    // Confirms the slow motion is really on; otherwise the check for scale 1.0 after the restart
    // would prove nothing.
    EXPECT_EQ(f.run.engine().time().timeScale(), 0.4);
    f.gm().Reset();
    f.step();
    ASSERT_TRUE(GameManager::_instance.exists());
    EXPECT_EQ(f.run.engine().time().timeScale(), 1.0);
    // Reset() does not pass through FlowRun::race, so t0 still holds the first load. Without this
    // line until(5.36) would return at once.
    f.t0 = f.now();
    EXPECT_FALSE(f.gm().helpImg->activeSelf());
    EXPECT_TRUE(f.gm().raceCountDownPopup->activeSelf());
    f.until(5.36);
    EXPECT_TRUE(RaceManager::_instance->isRaceStarted);
}

// A desktop player reads the keys and pad buttons on the help card and leaves it with Enter or Space,
// which does what the continue button does; other keys leave it up.
TEST(Countdown, TheHelpCardNamesTheKeysAndEnterOrSpaceContinues) {
    // Each key needs a fresh race, because the first one closes the card and clears the "help"
    // preference.
    for (const char* key : {"Return", "Space"}) {
        SCOPED_TRACE(key);
        FlowRun f;
        f.race(Mode::twoPlayers, 1, /*skipHelp=*/false);
        f.steps(3);
        auto* help = f.gm().helpImg.get();
        ASSERT_TRUE(help->activeSelf());
        std::vector<eng::Text*> texts;
        help->getAllInChildren<eng::Text>(texts);
        std::string card;
        // The line break keeps a phrase from matching across the end of one text and the start of
        // the next.
        for (auto* t : texts) card += t->text + "\n";
        for (const char* named :
             {"\u2191 or W", "\u2193 or S", "\u2190 or A", "\u2192 or D", "pad A", "pad D-pad \u2191", "(Space, pad X)",
              "Left Shift, pad Y or RB fires", "R, pad Back restarts the race", "Enter or Space", "CONTINUE"})
            EXPECT_NE(card.find(named), std::string::npos) << named << " on the card:\n" << card;

        std::string err;
        for (const char* other : {"RightArrow", "W", "Escape"}) ASSERT_TRUE(f.run.d().key(other, err)) << err;
        f.steps(3);
        EXPECT_TRUE(help->activeSelf()) << "other keys leave the card up";
        auto* cont = help->getInChildren<eng::Button>();
        ASSERT_NE(cont, nullptr);
        ASSERT_EQ(cont->object().name, "ContinueButton");
        ASSERT_TRUE(f.run.d().key(key, err)) << err;
        f.step();
        EXPECT_FALSE(help->activeSelf());
        // A count of exactly one shows that the key goes through the button's click, and that it
        // does so once.
        EXPECT_EQ(cont->clickCount(), 1) << "the continue button's own click";
        EXPECT_TRUE(f.gm().raceCountDownPopup->activeSelf());
        EXPECT_EQ(eng::Prefs::getString("help"), "false");
        const double pressed = f.now();
        f.stepUntil([] { return RaceManager::_instance->isRaceStarted; }, 400);
        EXPECT_NEAR(f.now() - pressed, 5.3, 0.05) << "the countdown from the key press";
    }
}

TEST(Countdown, RestartButtonReloadsTheRaceWithTheSameChoices) {
    FlowRun f;
    f.race(Mode::fourPlayers, 4);
    f.steps(3);
    // Kept only to compare addresses; the object must not be used after the restart.
    auto* before = GameManager::_instance.get();
    std::string err;
    ASSERT_TRUE(f.run.d().tap("RestartButton", err)) << err;
    // The driver lifts the finger a frame after the tap, so the click and the reload need a few
    // frames.
    f.run.d().frames(3);
    ASSERT_NE(GameManager::_instance.get(), before);
    EXPECT_EQ(f.gm().levelNumber, 4);
    // Four racers are the player and three computer riders.
    EXPECT_EQ(RaceManager::_instance->currentAiBikes.size(), 3u);
}

TEST(Countdown, HidingTheHudMovesTheStuntButtonAndTopBarAway) {
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.gm().HideIngameUI();
    EXPECT_EQ(f.gm().stuntBtn->object().position(), glm::vec3(1000, 1000, 1000));
    EXPECT_EQ(f.gm().topBarUI->position(), glm::vec3(0, 1000, 0));
    // The bar is hidden by distance alone: it stays active, so activeSelf() cannot tell whether
    // the HUD is showing.
    EXPECT_TRUE(f.gm().topBarUI->activeSelf());
}

struct SoundCase {
    const char* name;
    void (GameManager::*op)();
    bool withMusic;
    int cue;  // -1: nothing plays
};

TEST(Countdown, WinAndLossSoundsStopTheMusicAndPlayTheirCue) {
    // The two sounds differ when there is no music: the win then plays nothing, while the loss
    // still plays cue 4.
    const SoundCase cases[] = {{"win", &GameManager::PlayRaceWinSound, true, 3},
                               {"win without music", &GameManager::PlayRaceWinSound, false, -1},
                               {"loss", &GameManager::PlayRaceLooseSound, true, 4},
                               {"loss without music", &GameManager::PlayRaceLooseSound, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlowRun f;
        f.race(Mode::onePlayer);
        f.steps(2);
        auto* music = f.gm().playBg.get();
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->isPlaying());
        // Only the manager's handle is cleared. The source itself plays on, which is why `music`
        // was fetched first and is expected to be still playing in these cases.
        if (!c.withMusic) f.gm().playBg.reset();
        auto* records = eng::AudioSystem::of(f.run.engine()).nullBackend();
        ASSERT_NE(records, nullptr);
        // Drops what the race has played so far, so that the list holds only what the call under
        // test adds.
        records->clearPlays();
        (f.gm().*c.op)();
        f.step();
        EXPECT_EQ(music->isPlaying(), !c.withMusic);
        if (c.cue < 0) {
            EXPECT_TRUE(records->plays().empty());
        } else {
            ASSERT_EQ(records->plays().size(), 1u);
            EXPECT_EQ(records->plays()[0].clip, AudioClipManager::Instance()->Sounds[size_t(c.cue)]->name());
        }
    }
}

}  // namespace
