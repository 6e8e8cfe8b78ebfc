#pragma once
// A stand-in player for headless races. Each frame it looks at the player's bike as a player looks at
// the screen (tilt, turning speed, whether the wheels touch the ground, how high the bike flies) and
// acts only through the player's own controls: it holds and releases the on-screen buttons through the
// driver and taps the stunt button.
#include <string>

#include "engine/core/FoundBehaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Driver;
class SceneObject;
}  // namespace eng
class DirtBikeController;

class RaceAutopilot {
public:
    /// A steady autopilot starts no stunts: it rides as a careful player does, so its time is a level's
    /// par and no stunt's crash decides whether a level can be finished.
    explicit RaceAutopilot(eng::Driver& driver, bool steady = false) : driver_(driver), steady_(steady) {}

    /// Looks at the player's bike and changes the held buttons for the next frame. Call once per frame
    /// after the race has started; it does nothing while the player's bike is missing.
    void step();
    /// Lets go of every button it holds.
    void releaseAll();
    /// How many stunts it has started.
    int stunts() const { return stunts_; }

    /// The lean the bike should have (-1 full back .. +1 full forward, in tenths) for a tilt in degrees
    /// (counter-clockwise: nose up) while flying or on the ground.
    static float wantedLean(float tiltDegrees, bool airborne);

private:
    /// One on-screen button: found by name the first time, then kept while it is still that button.
    struct Control {
        const char* name;
        eng::Handle<eng::SceneObject> object;
        bool held = false;
    };
    void setHeld(Control& control, bool want);
    void maybeStunt(DirtBikeController& bike);

    eng::Driver& driver_;
    bool steady_ = false;
    eng::FoundBehaviour<DirtBikeController> bike_;
    Control throttle_{"ForwardInput"}, leanBack_{"LeftLean"}, leanForward_{"RightLean"};
    int stunts_ = 0;
    int longJumps_ = 0;
    bool inJump_ = false;
    bool jumpCounted_ = false;
};
