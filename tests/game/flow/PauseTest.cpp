// The race's pause as a player meets it: it holds every racer and every clock however long it lasts,
// and the race goes on after it exactly as it would have without it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FlowRun.h"
#include "engine/input/Input.h"
#include "race/BikeManDetails.h"
#include "race/RacePause.h"

namespace {

using test::FlowRun;
using test::Mode;

/// Where every racer's bike and wheels are and what every racer's clock and the game clock read.
struct RaceState {
    std::vector<glm::vec3> parts;
    std::vector<float> clocks;
    double time = 0;
};

RaceState state(FlowRun& f) {
    RaceState s;
    for (auto& racer : RaceManager::_instance->allRacers) {
        auto& bike = *racer.get();
        auto& c = *bike.get<DirtBikeController>();
        s.parts.push_back(bike.position());
        for (auto* wheel : {c.frontwheel.get(), c.backwheel.get()}) s.parts.push_back(wheel->object().position());
        s.clocks.push_back(bike.get<BikeManDetails>()->currentTime);
    }
    s.time = f.now();
    return s;
}

/// "" when both are exactly the same, else the first difference.
std::string difference(const RaceState& a, const RaceState& b) {
    std::ostringstream out;
    out.precision(9);
    if (a.time != b.time) out << "game time " << a.time << " vs " << b.time;
    for (size_t i = 0; out.str().empty() && i < a.parts.size() && i < b.parts.size(); ++i)
        if (a.parts[i] != b.parts[i])
            out << "part " << i << " at (" << a.parts[i].x << ", " << a.parts[i].y << ") vs (" << b.parts[i].x << ", "
                << b.parts[i].y << ")";
    for (size_t i = 0; out.str().empty() && i < a.clocks.size() && i < b.clocks.size(); ++i)
        if (a.clocks[i] != b.clocks[i]) out << "clock " << i << ": " << a.clocks[i] << " vs " << b.clocks[i];
    if (out.str().empty() && (a.parts.size() != b.parts.size() || a.clocks.size() != b.clocks.size()))
        out << "different racers";
    return out.str();
}

struct PausedRace : FlowRun {
    eng::Driver& d() { return run.d(); }
    double timeScale() { return run.engine().time().timeScale(); }
    /// Frames until `seconds` of game time after the load; fails instead of waiting out a pause.
    void runTo(double seconds) {
        ASSERT_TRUE(stepUntil([&] { return now() >= t0 + seconds - 1e-9; }, 1000)) << "held at " << now() - t0;
    }
    void pad(const std::string& button, bool down) {
        std::string err;
        ASSERT_TRUE(down ? d().padDown(0, button, err) : d().padUp(0, button, err)) << err;
    }
    void focus(bool on) {
        std::string err;
        ASSERT_TRUE(d().focus(on, err)) << err;
    }
    /// One frame with `how` pressed in it and let go after it: a key, a pad's button ("pad A"), the
    /// window's focus lost ("focus") or the panel's resume button ("resume button").
    void press(const std::string& how) {
        if (how == "focus") {
            focus(false);
            step();
            // The desktop gives the focus back while the panel is up; the player takes hold again.
            focus(true);
            keyDown("RightArrow");
        } else if (how == "resume button") {
            hold("PauseResume");
            step();
            release("PauseResume");
            step();
        } else if (how.rfind("pad ", 0) == 0) {
            pad(how.substr(4), true);
            step();
            pad(how.substr(4), false);
        } else {
            keyDown(how);
            step();
            keyUp(how);
        }
        step();
    }
    /// The same frames for a race that is not paused: only what the input does to the race itself.
    void pressUnpaused(const std::string& how) {
        // A lost focus lets go of the throttle for the frame it happens in.
        if (how == "focus") keyUp("RightArrow");
        step();
        if (how == "focus") keyDown("RightArrow");
        if (how == "resume button") step();
        step();
    }
    /// A six-racer race with a pad plugged in, two seconds after its start with the throttle held;
    /// `inStunt`: then lifted into the air for a stunt, a few frames into its slow motion.
    void ride(bool inStunt) {
        race(Mode::sixPlayers);
        std::string err;
        ASSERT_TRUE(d().padConnect(0, "Test Pad", err)) << err;
        steps(2);
        start();
        keyDown("RightArrow");
        steps(100);
        if (!inStunt) return;
        player().object().translate({0, 30, 0});
        ASSERT_TRUE(stepUntil([&] { return gm().stuntBtn->object().activeSelf(); }, 30));
        keyDown("Space");
        step();
        keyUp("Space");
        ASSERT_TRUE(playerStunts().isdoingStunt);
        ASSERT_EQ(timeScale(), 0.4);
        steps(6);
    }
};

struct PauseCase {
    const char* name;
    const char* pause;
    const char* resume;
    bool inStunt;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseHolds : public ::testing::TestWithParam<PauseCase> {};

// Ten seconds of frames paused change nothing: no racer moves, no clock runs, the time scale stays
// 0; after it the time scale is the race's again, a stunt's slow motion too, and 1.5 s of game time
// later every racer is exactly where the same race without the pause has it.
TEST_P(PauseHolds, EveryRacerAndClockForTenSecondsAndTheRaceGoesOnAsIfUnpaused) {
    const PauseCase& c = GetParam();
    PausedRace twin;
    twin.ride(c.inStunt);
    const double scale = twin.timeScale();
    twin.pressUnpaused(c.pause);
    twin.pressUnpaused(c.resume);
    const double until = twin.now() + 1.5;
    ASSERT_TRUE(twin.stepUntil([&] { return twin.now() >= until; }, 200));
    const RaceState unpaused = state(twin);

    PausedRace f;
    f.ride(c.inStunt);
    f.press(c.pause);
    ASSERT_TRUE(RacePause::paused());
    EXPECT_TRUE(RacePause::_instance->panel->activeSelf());
    EXPECT_EQ(f.timeScale(), 0.0);
    EXPECT_EQ(RacePause::_instance->resumeTimeScale, scale);
    const RaceState held = state(f);
    for (int second = 1; second <= 10; ++second) {
        f.steps(50);
        EXPECT_EQ(difference(state(f), held), "") << "after " << second << " s paused";
    }
    EXPECT_EQ(f.timeScale(), 0.0);
    EXPECT_EQ(f.playerStunts().isdoingStunt, c.inStunt) << "a stunt waits out the pause";

    f.press(c.resume);
    EXPECT_FALSE(RacePause::paused());
    EXPECT_FALSE(RacePause::_instance->panel->activeSelf());
    EXPECT_EQ(f.timeScale(), scale);
    ASSERT_TRUE(f.stepUntil([&] { return f.now() >= until; }, 200));
    EXPECT_EQ(difference(state(f), unpaused), "");
    EXPECT_EQ(f.timeScale(), twin.timeScale());
}

INSTANTIATE_TEST_SUITE_P(Table, PauseHolds,
                         ::testing::Values(PauseCase{"EscapeThenEscape", "Escape", "Escape", false},
                                           PauseCase{"PThenTheResumeButton", "P", "resume button", false},
                                           PauseCase{"StartThenB", "pad Start", "pad B", false},
                                           PauseCase{"FocusLostThenTheResumeButton", "focus", "resume button", false},
                                           PauseCase{"EscapeThenPInAStunt", "Escape", "P", true},
                                           PauseCase{"StartThenStartInAStunt", "pad Start", "pad Start", true},
                                           PauseCase{"FocusLostThenEscapeInAStunt", "focus", "Escape", true}),
                         [](const auto& i) { return std::string(i.param.name); });

struct WhenCase {
    const char* name;
    std::function<void(PausedRace&)> reach;
    bool pauses;
};
void PrintTo(const WhenCase& c, std::ostream* os) { *os << c.name; }

class PauseWhen : public ::testing::TestWithParam<WhenCase> {};

// Escape, P and Start pause the countdown up to 0.5 s before the start and the running race; not the
// countdown's last 0.5 s, the help picture that comes before it, or the race after the player's
// finish. A refused pause leaves the time scale alone.
TEST_P(PauseWhen, EachPauseInputPausesOnlyWhenTheRaceMayPause) {
    const WhenCase& c = GetParam();
    for (const char* how : {"Escape", "P", "pad Start"}) {
        SCOPED_TRACE(how);
        PausedRace f;
        c.reach(f);
        std::string err;
        ASSERT_TRUE(f.d().padConnect(0, "Test Pad", err)) << err;
        f.step();
        const double scale = f.timeScale();
        f.press(how);
        EXPECT_EQ(RacePause::paused(), c.pauses);
        EXPECT_EQ(RacePause::_instance->panel->activeSelf(), c.pauses);
        EXPECT_EQ(f.timeScale(), c.pauses ? 0.0 : scale);
    }
}

void untilAfterLoad(PausedRace& f, double seconds) {
    f.race(Mode::sixPlayers);
    f.runTo(seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PauseWhen,
    ::testing::Values(WhenCase{"OneSecondIntoTheCountdown", [](PausedRace& f) { untilAfterLoad(f, 1.0); }, true},
                      // The race starts 5.3 s after the countdown does (the load, here).
                      WhenCase{"JustBeforeItsLastHalfSecond", [](PausedRace& f) { untilAfterLoad(f, 4.7); }, true},
                      WhenCase{"InItsLastHalfSecond", [](PausedRace& f) { untilAfterLoad(f, 4.82); }, false},
                      WhenCase{"ATenthBeforeTheStart", [](PausedRace& f) { untilAfterLoad(f, 5.2); }, false},
                      WhenCase{"TheRaceRunning", [](PausedRace& f) { untilAfterLoad(f, 6.0); }, true},
                      WhenCase{"TheHelpPictureUp",
                               [](PausedRace& f) {
                                   f.race(Mode::sixPlayers, 1, false);
                                   f.steps(20);
                                   ASSERT_TRUE(f.gm().helpImg->activeSelf());
                               },
                               false},
                      WhenCase{"AfterThePlayersFinish",
                               [](PausedRace& f) {
                                   untilAfterLoad(f, 6.0);
                                   auto* line = f.run.engine().world().find("FinishLine");
                                   ASSERT_NE(line, nullptr);
                                   auto& bike = f.player().object();
                                   bike.translate({line->position().x - bike.position().x, 0.5f, 0});
                                   ASSERT_TRUE(f.stepUntil([&] { return f.player().reachedFinish; }, 20));
                               },
                               false}),
    [](const auto& i) { return std::string(i.param.name); });

// A focus lost in the countdown's last half second cannot pause it; the race pauses at its start
// instead, unless the window has its focus back by then.
TEST(PauseOnFocus, AFocusLostInTheLastHalfSecondPausesTheRaceAsItStarts) {
    for (bool backBeforeStart : {false, true}) {
        SCOPED_TRACE(backBeforeStart ? "focus back before the start" : "still away at the start");
        PausedRace f;
        untilAfterLoad(f, 4.9);
        f.focus(false);
        f.step();
        EXPECT_FALSE(RacePause::paused());
        if (backBeforeStart) f.focus(true);
        f.runTo(5.28);
        EXPECT_FALSE(RacePause::paused());
        EXPECT_FALSE(RaceManager::_instance->isRaceStarted);
        ASSERT_TRUE(f.stepUntil([] { return RaceManager::_instance->isRaceStarted; }, 10));
        f.step();
        EXPECT_EQ(RacePause::paused(), !backBeforeStart);
        EXPECT_EQ(f.timeScale(), backBeforeStart ? 1.0 : 0.0);
    }
}

// The panel moves on the real clock while the race stands still: the card pops in and a held button
// shrinks as the menu's do.
TEST(PausePanel, TheCardPopsInAndAHeldButtonShrinksWhileTheRaceStandsStill) {
    PausedRace f;
    f.ride(false);
    f.press("Escape");
    ASSERT_TRUE(RacePause::paused());
    auto& card = *RacePause::_instance->card.get();
    EXPECT_LT(card.localScale().x, 1.0f) << "still popping in";
    f.steps(int(RacePause::kPopTime / 0.02) + 2);
    EXPECT_FLOAT_EQ(card.localScale().x, 1.0f);
    auto* resume = f.run.engine().world().find("PauseResume");
    f.hold("PauseResume");
    f.steps(10);
    EXPECT_FLOAT_EQ(resume->localScale().x, 0.9f);
    EXPECT_EQ(f.timeScale(), 0.0);
}

// The panel's restart and home are the race's own: a new race at full speed, or the menu.
TEST(PausePanel, RestartAndHomeLeaveTheRaceAsTheRacesOwnButtonsDo) {
    struct Way {
        const char* button;
        const char* scene;
    };
    for (Way w : {Way{"PauseRestart", "GameScene"}, Way{"PauseHome", "MenuScene_KTB"}}) {
        SCOPED_TRACE(w.button);
        PausedRace f;
        f.ride(true);
        f.press("Escape");
        ASSERT_TRUE(RacePause::paused());
        f.hold(w.button);
        f.step();
        f.release(w.button);
        f.steps(3);
        EXPECT_EQ(f.run.engine().sceneName(), w.scene);
        EXPECT_EQ(f.timeScale(), 1.0) << "neither the pause nor the stunt's slow motion carries over";
        EXPECT_FALSE(RacePause::paused());
    }
}

}  // namespace
