// The race's keys as the player sets them: a remapped key drives its control and the old one no
// longer does, a key is never given to two controls, the bindings survive a relaunch and travel with
// a recorded race, and keys are matched by where they are on the keyboard, not by their labels.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "../PlayRace.h"
#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "engine/core/QuoteInput.h"
#include "engine/input/Input.h"
#include "menu/GameSettings.h"
#include "game/GameInfo.h"
#include "race/RacePause.h"
#include "race/ReplayFile.h"

namespace {

using Op = KeyBindings::Op;

/// A race on level 1, started, with the player's bike ready to be driven by keys.
struct KeyRace {
    test::PlayRace p;
    KeyRace() {
        p.race(test::Mode::onePlayer, 1);
        p.untilStart();
    }
    float throttleAfterHolding(const std::string& key) {
        p.keyDown(key);
        p.advance(0.3);
        const float v = p.player()._vertical;
        p.keyUp(key);
        p.advance(0.1);
        return v;
    }
};

TEST(KeyBindings, ARemappedKeyDrivesTheThrottleTheOldOneNoLongerDoesAndARelaunchKeepsIt) {
    KeyRace r;
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("D"), 1.0f);
    ASSERT_TRUE(GameSettings::bindKey(Op::Throttle, 1, "K"));
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("K"), 1.0f);
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("D"), 0.0f);
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("RightArrow"), 1.0f) << "the other slot stays";

    r.p.run.restart();
    EXPECT_EQ(KeyBindings::keys(Op::Throttle), (KeyBindings::Keys{"RightArrow", "K"}));
    r.p.race(test::Mode::onePlayer, 1);
    r.p.untilStart();
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("K"), 1.0f);
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("D"), 0.0f);
    GameSettings::resetBindings();
    EXPECT_FLOAT_EQ(r.throttleAfterHolding("D"), 1.0f) << "back to the defaults";
}

TEST(KeyBindings, TheHelpCardAndThePausePanelShowTheKeysAndButtonsAsBound) {
    test::GameRun run;
    ASSERT_TRUE(GameSettings::bindKey(Op::Throttle, 1, "K"));
    ASSERT_TRUE(GameSettings::bindKey(Op::Restart, 0, "Backspace"));
    ASSERT_TRUE(GameSettings::bindPad(Op::Throttle, 1, "LeftShoulder"));
    ASSERT_TRUE(GameSettings::bindPad(Op::Restart, 0, "RightStick"));
    ASSERT_TRUE(GameSettings::bindKey(Op::Pause, 1, ""));
    run.race(test::Mode::twoPlayers, 1, 0, /*skipHelp=*/false);
    run.d().frames(3);
    auto textsUnder = [](eng::SceneObject& o) {
        std::vector<eng::Text*> texts;
        o.getAllInChildren<eng::Text>(texts, /*includeInactive=*/true);
        std::string all;
        for (auto* t : texts) all += t->text + "\n";
        return all;
    };
    const std::string card = textsUnder(*GameManager::_instance->helpImg);
    EXPECT_NE(card.find("\u2192 or K\npad A or LB\n"), std::string::npos) << card;
    EXPECT_NE(card.find("Backspace, pad RS restarts the race"), std::string::npos) << card;
    EXPECT_EQ(card.find("\u2192 or D"), std::string::npos) << card;

    const std::string panel = textsUnder(*RacePause::_instance->panel);
    EXPECT_NE(panel.find("THROTTLE\n\u2192 or K\nA or LB\n"), std::string::npos) << panel;
    EXPECT_NE(panel.find("RESTART\nBackspace\nRS\n"), std::string::npos) << panel;
    EXPECT_NE(panel.find("Escape or Start resumes"), std::string::npos) << "P no longer pauses:\n" << panel;
}

TEST(KeyBindings, OtherControlsFollowTheirKeysToo) {
    KeyRace r;
    ASSERT_TRUE(GameSettings::bindKey(Op::Pause, 0, "Tab"));
    r.p.press("Escape");
    r.p.frames(2);
    EXPECT_FALSE(RacePause::paused()) << "Escape no longer pauses";
    r.p.press("Tab");
    r.p.frames(2);
    EXPECT_TRUE(RacePause::paused());
    r.p.press("Tab");
    r.p.frames(2);
    EXPECT_FALSE(RacePause::paused());
    GameSettings::resetBindings();
}

TEST(KeyBindings, AKeyIsNeverGivenToTwoControls) {
    test::GameRun run;
    std::optional<Op> holder;
    EXPECT_FALSE(GameSettings::bindKey(Op::Brake, 0, "D", &holder));
    ASSERT_TRUE(holder);
    EXPECT_EQ(*holder, Op::Throttle) << "the refusal names the control that has the key";
    EXPECT_EQ(KeyBindings::keys(Op::Brake), (KeyBindings::Keys{"LeftArrow", "A"}));
    EXPECT_FALSE(GameSettings::bindKey(Op::Brake, 0, "NoSuchKey"));
    // The same key in an operation's other slot moves over instead of counting twice.
    ASSERT_TRUE(GameSettings::bindKey(Op::Brake, 0, "A"));
    EXPECT_EQ(KeyBindings::keys(Op::Brake), (KeyBindings::Keys{"A", ""}));
    GameSettings::resetBindings();
}

TEST(KeyBindings, TheLineOfBindingsReadsBackAndRefusesWhatDoesNotFit) {
    std::string why;
    auto same = KeyBindings::decode(KeyBindings::encode(KeyBindings::defaults()), why);
    ASSERT_TRUE(same) << why;
    EXPECT_EQ(*same, KeyBindings::defaults());
    auto partial = KeyBindings::decode("throttle=K,", why);
    ASSERT_TRUE(partial) << why;
    EXPECT_EQ((*partial)[size_t(Op::Throttle)], (KeyBindings::Keys{"K", ""}));
    EXPECT_EQ((*partial)[size_t(Op::Brake)], KeyBindings::defaults()[size_t(Op::Brake)]) << "the rest keep defaults";
    for (const char* bad :
         {"throttle=A,", "throttle=Q,Q", "warp=Q,", "throttle=Nope,", "throttle", "brake=LeftArrow", "throttle=,"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(KeyBindings::decode(bad, why));
        EXPECT_FALSE(why.empty());
    }
    // The pad's line likewise, of pad buttons (Guide is the desktop's).
    auto pad = PadBindings::decode("throttle=LeftShoulder,A", why);
    ASSERT_TRUE(pad) << why;
    EXPECT_EQ((*pad)[size_t(Op::Throttle)], (PadBindings::Buttons{"LeftShoulder", "A"}));
    EXPECT_EQ(PadBindings::decode(PadBindings::encode(PadBindings::defaults()), why), PadBindings::defaults());
    for (const char* bad : {"throttle=X,", "throttle=Guide,", "throttle=K,", "stunt=,", "pause=Start,Start"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PadBindings::decode(bad, why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(KeyBindings, ARefusalRepeatsWhatTheLineGaveOnlyAsAShortPrintableQuote) {
    // The reason goes to the log and the terminal as it is (settings.json, a replay's bindings).
    const std::string longKey(5000, 'K');
    for (const std::string& bad :
         std::vector<std::string>{"thr\x7Fttle=K,", "throttle=\x1b[2J,", "throttle=" + longKey + "," + longKey,
                                  "throttle=K,\nL", "\x1b]0;x\x07"}) {
        SCOPED_TRACE(eng::printableLine(bad, 60));
        std::string why;
        EXPECT_FALSE(KeyBindings::decode(bad, why));
        EXPECT_EQ(eng::printableLine(why, why.size()), why);
        EXPECT_LT(why.size(), 120u);
    }
}

TEST(KeyBindings, ARecordedRaceCarriesItsBindingsAndAFileWithBadOnesIsRefused) {
    ReplayFile f, g;
    std::string err;
    f.keyBindings = "throttle=K,";
    f.gameVersion = game::kGameVersion;
    for (uint32_t i = 0; i < 4; ++i) f.random.words[i] = i + 1;  // a state the generator can have
    ASSERT_TRUE(ReplayFile::decode(f.encode(), g, err)) << err;
    EXPECT_EQ(g.keyBindings, "throttle=K,");
    f.padBindings = "throttle=LeftShoulder,";
    ASSERT_TRUE(ReplayFile::decode(f.encode(), g, err)) << err;
    EXPECT_EQ(g.padBindings, "throttle=LeftShoulder,");
    f.keyBindings = "throttle=D,D";
    EXPECT_FALSE(ReplayFile::decode(f.encode(), g, err));
    EXPECT_NE(err.find("key bindings"), std::string::npos) << err;
    f.keyBindings = "";
    f.padBindings = "throttle=X,";
    EXPECT_FALSE(ReplayFile::decode(f.encode(), g, err));
    EXPECT_NE(err.find("pad bindings"), std::string::npos) << err;
}

TEST(KeyBindings, KeysAreMatchedByPositionOnAnyLayout) {
    KeyRace r;
    // An AZERTY keyboard: the key where D is prints D too, but the one where A is prints Q. Holding
    // the key at A's place brakes, whatever it says.
    auto* in = eng::Input::current();
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym = {SDL_SCANCODE_A, SDLK_q, 0, 0};
    in->handleEvent(k);
    r.p.advance(0.3);
    EXPECT_FLOAT_EQ(r.p.player()._vertical, -1.0f);
    k.type = SDL_KEYUP;
    in->handleEvent(k);
    r.p.advance(0.1);
    EXPECT_FLOAT_EQ(r.p.player()._vertical, 0.0f);
}

}  // namespace
