#pragma once
// A stand-in player for headless races. Each frame it looks at the player's bike as a player looks at
// the screen (tilt, turning speed, whether the wheels touch the ground, how high the bike flies) and
// acts only through the player's own controls: it holds and releases the on-screen buttons through the
// driver, taps the stunt button and presses the booster key. Three riders of different skill share it.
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
    /// How the stand-in rides: `throttle` only holds the throttle and never leans; `steady` also keeps
    /// the bike level in the air, catches it when it rears up or dives, and does a stunt on every other
    /// long jump; `booster` rides as `steady`, fires the booster whenever it is idle on the ground and in
    /// the air lines the bike up with the ground where it will land.
    enum class Style { throttle, steady, booster };

    /// Without `stunts` it starts none: a level check's par, where no stunt's crash decides whether a level
    /// can be finished.
    explicit RaceAutopilot(eng::Driver& driver, Style style = Style::steady, bool stunts = true)
        : driver_(driver), style_(style), stuntsOn_(stunts) {}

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

    /// The style's name on the command line and in the balance table: "throttle", "steady", "booster".
    static const char* styleName(Style style);
    /// The style a name of styleName stands for; false for any other text.
    static bool styleFromName(const std::string& name, Style& out);

private:
    /// One on-screen button: found by name the first time, then kept while it is still that button.
    struct Control {
        const char* name;
        eng::Handle<eng::SceneObject> object;
        bool held = false;
    };
    void setHeld(Control& control, bool want);
    void maybeStunt(DirtBikeController& bike);
    void maybeBoost(DirtBikeController& bike, bool airborne);
    /// The slope (degrees, counter-clockwise) of the ground where the flying bike will come down, or
    /// 0 when no ground is in reach.
    static float landingSlope(const DirtBikeController& bike);

    eng::Driver& driver_;
    Style style_;
    bool stuntsOn_ = true;
    eng::FoundBehaviour<DirtBikeController> bike_;
    Control throttle_{"ForwardInput"}, leanBack_{"LeftLean"}, leanForward_{"RightLean"};
    int stunts_ = 0;
    int boostKeyFrames_ = 0;  // frames to wait before the booster key is pressed again
    int longJumps_ = 0;
    bool inJump_ = false;
    bool jumpCounted_ = false;
};
