#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// The ring round the stunt button: while the player's stunt plays it fills clockwise with the part
/// already done, so the player sees whether it will end before the wheels touch down; a stunt that
/// has ended in the air leaves it full and green (safe to land). On the stunt button's object, so it
/// shows and hides with the button.
class StuntRing : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StuntRing)
public:
    eng::Handle<eng::SceneObject> ring;  ///< the track and the fill, shown once a stunt starts
    eng::Handle<eng::Image> fill;  ///< radial fill: the part of the stunt done
    eng::Color playing = eng::Color(1.0f, 0.84f, 0.04f, 1.0f);
    eng::Color done = eng::Color(0.32f, 0.72f, 0.53f, 1.0f);

    /// After the frame's animation step, so the fill matches the pose drawn.
    void onLateFrame() override;
    /// A new air starts with no ring.
    void onDeactivate() override;

    void inspect(eng::Inspector& in) override;

private:
    bool played_ = false;  // a stunt has played in this air
};
