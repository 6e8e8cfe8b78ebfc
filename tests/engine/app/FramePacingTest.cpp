/*
 * Checks how often a window's run loop wakes and draws as focus, visibility, display rate and cap
 * change. The tests feed hand-made SDL events to a FramePacing, then question it directly or let
 * runFor step a simulated clock, so no window opens and no real time passes. Asking drawThisFrame
 * has an effect: at rest a yes uses up the pending draw, so the number and order of calls matter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <SDL_events.h>

#include "engine/app/FramePacing.h"

using namespace eng;
using std::chrono::microseconds;

namespace {

// Zero-initialised, with just the event type and the window event kind filled in. The cast is
// there because SDL stores the kind in a Uint8.
SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(what);
    return e;
}

struct Tally {
    // The two differ at rest: a window without focus makes 5 frames a second but draws one of
    // them.
    int frames = 0, drawn = 0;
};

/// What a window run does in `seconds` of a fake clock when each frame's work takes `work`: the run
/// loop's own steps (ask whether to draw, work, then the pacing's wait) without a real clock.
Tally runFor(FramePacing& pacing, double seconds, microseconds work) {
    const auto end = std::chrono::duration_cast<microseconds>(std::chrono::duration<double>(seconds));
    Tally r;
    // The clock moves by work plus wait. At rest, 3 ms of work and a 197 ms wait make a 200 ms
    // step, so ten seconds hold 50 frames. The sum has to be above zero or the loop would not end.
    for (microseconds t{0}; t < end; t += work + pacing.waitAfter(work)) {
        ++r.frames;
        r.drawn += pacing.drawThisFrame();
    }
    return r;
}

struct Case {
    // The events are replayed in order on a fresh FramePacing, so a row describes the state after
    // its last event. The expected frames per second double as the expected rate().
    const char* what;
    std::vector<SDL_WindowEventID> events;
    int framesPerSecond, drawnPerSecond;
};

TEST(FramePacing, AWindowWithoutFocusOrOutOfSightRestsAndDrawsOnceASecondAtMost) {
    const Case cases[] = {
        {"in front", {}, 60, 60},
        {"focus taken away", {SDL_WINDOWEVENT_FOCUS_LOST}, 5, 1},
        {"focus back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, 60, 60},
        {"minimised", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, 5, 0},
        {"minimised, restored, no focus yet",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         5,
         1},
        {"minimised and back",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         60,
         60},
        {"hidden with focus", {SDL_WINDOWEVENT_HIDDEN}, 5, 0},
        {"shown again", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, 60, 60},
        {"moves, resizes and pointer crossings change nothing",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_ENTER},
         5,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacing pacing;
        for (auto what : c.events) pacing.handleEvent(windowEvent(what));
        EXPECT_EQ(pacing.rate(), c.framesPerSecond);
        // Works because no display rate or cap is set here, so the pace in front is 60 and a lower
        // one means rest.
        EXPECT_EQ(pacing.resting(), c.framesPerSecond < 60);
        // Ten seconds of frames that each take 3 ms of work: the rest is sleep.
        const Tally r = runFor(pacing, 10.0, microseconds(3000));
        // One frame of slack covers the frame counted at time zero and the rounding of the
        // interval to whole microseconds.
        EXPECT_NEAR(r.frames, 10 * c.framesPerSecond, 1);
        EXPECT_NEAR(r.drawn, 10 * c.drawnPerSecond, 1);
    }
}

TEST(FramePacing, AnUncoveredRestingWindowIsDrawnAtTheNextFrame) {
    FramePacing pacing;
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(pacing.drawThisFrame()) << "the first resting frame";
    EXPECT_FALSE(pacing.drawThisFrame());
    // An exposed window has lost part of its picture, so it is due again without waiting out the
    // second; the ask after that is refused as before.
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_TRUE(pacing.drawThisFrame()) << "its picture put back at once";
    EXPECT_FALSE(pacing.drawThisFrame());
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    // Twenty frames at 5 a second span four seconds, long enough for the once-a-second draw to
    // show up if being minimised did not suppress it.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(pacing.drawThisFrame()) << "nothing while it cannot be seen";
}

TEST(FramePacing, ARestingFrameStaysUnderTheFrameClampAndASlowFrameWaitsForNothing) {
    FramePacing pacing;
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Game time keeps its pace at rest: the engine clamps a frame's time at 0.25 s.
    EXPECT_LE(pacing.frameInterval(), microseconds(250000));
    // The wait is what remains of the interval: 200 ms less 1 ms of work is 199 ms.
    EXPECT_EQ(pacing.waitAfter(microseconds(1000)), pacing.frameInterval() - microseconds(1000));
    // Work longer than the interval gives zero, not a negative wait that would turn runFor's clock
    // back.
    EXPECT_EQ(pacing.waitAfter(microseconds(900000)), microseconds(0));
    pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(pacing.waitAfter(microseconds(20000)), microseconds(0)) << "a frame over 1/60 s goes on at once";
    // Keys and mouse events are not window events: they leave the pace alone.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    pacing.handleEvent(key);
    EXPECT_EQ(pacing.rate(), 60);
}

TEST(FramePacing, InFrontItRunsAtTheCapElseTheDisplaysRateElseSixty) {
    struct RateCase {
        int display, cap, expected;
    };
    // Zero stands for no known display rate or no cap. A cap wins even above the display, as 60
    // with cap 144 gives 144, and the result is held between kMinRate and kMaxRate.
    for (RateCase c :
         {RateCase{0, 0, 60}, RateCase{144, 0, 144}, RateCase{120, 0, 120}, RateCase{144, 60, 60},
          RateCase{60, 144, 144}, RateCase{0, 1000, FramePacing::kMaxRate}, RateCase{1, 0, FramePacing::kMinRate}}) {
        SCOPED_TRACE(testing::Message() << "display " << c.display << ", cap " << c.cap);
        FramePacing pacing;
        pacing.setDisplayRate(c.display);
        pacing.setCap(c.cap);
        EXPECT_EQ(pacing.rate(), c.expected);
        // The 2 ms of work has to fit inside the interval of the fastest rate tested, or the count
        // would fall short of it.
        EXPECT_NEAR(runFor(pacing, 1.0, microseconds(2000)).frames, c.expected, 1) << "frames in one second";
        // At rest the window still rests, whatever the rate in front.
        pacing.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        EXPECT_EQ(pacing.rate(), FramePacing::kRestingRate);
    }
}

}  // namespace
