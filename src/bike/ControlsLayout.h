#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"

/// Keeps the on-screen controls at their corners on every window shape. Each button keeps its design
/// distance from the nearer side edge and from the bottom edge of the controls camera's view; the camera
/// keeps the design width on narrower shapes (`keepWidthBelowAspect`), so on a tall window the buttons
/// shrink with the interface instead of running into each other or off the screen.
class ControlsLayout : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ControlsLayout)
public:
    /// The orthographic camera the buttons are seen through; the buttons are its object's children.
    eng::Handle<eng::Camera> controlsCamera;

    /// One button's place: its centre's distance from its side edge (negative x: from the left edge,
    /// positive: from the right) and from the bottom edge, in the camera's world units.
    struct Place {
        std::string button;
        float fromSide = 0;
        float fromBottom = 0;
        void inspect(eng::Inspector& in) {
            in("button", button);
            in("fromSide", fromSide);
            in("fromBottom", fromBottom);
        }
    };
    std::vector<Place> places;

    void onCreate() override { layOut(); }
    /// Notices a change of the window's shape and lays the buttons out again.
    void onFrame() override;

    /// Puts every listed button at its place for the view as it is now.
    void layOut();

    void inspect(eng::Inspector& in) override;

private:
    float laidOutAspect_ = -1;
};
