#pragma once
// The race interface, built under a canvas: rank board rows with icons, the route bar with its
// markers, distance labels, the stunt button, the countdown, the resetting indicator and the help
// picture; and the four on-screen controls for the orthographic controls camera.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Sprite.h"

namespace eng {
class World;
class Button;
class Image;
class Text;
}  // namespace eng

namespace art {

struct RaceHudParts {
    eng::SceneObject* topBar = nullptr;  ///< route bar and distance labels
    eng::SceneObject* slotsParent = nullptr;  ///< the rank board panel
    /// Six rows; each row object's Image is its background, child 0 its Text, child 1 its icon Image.
    std::vector<eng::SceneObject*> slots;
    std::vector<eng::Text*> rankTexts;
    std::vector<eng::Image*> rankIcons;
    eng::SceneObject* routeBar = nullptr;
    eng::SceneObject* barStart = nullptr;
    eng::SceneObject* barFinish = nullptr;
    eng::SceneObject* playerMarker = nullptr;  ///< named "Player_Car_Map"
    std::vector<eng::SceneObject*> aiMarkers;  ///< five, inactive
    std::vector<eng::Text*> distanceTexts;  ///< player first, then five computer riders
    eng::Button* stuntButton = nullptr;  ///< inactive until the bike is in the air
    /// Round the stunt button, inactive: a dim track and over it the part of the stunt done, as a
    /// radial fill ("StuntRing", children "Track" and "Fill").
    eng::SceneObject* stuntRing = nullptr;
    eng::Image* stuntRingFill = nullptr;
    eng::SceneObject* countdownPopup = nullptr;
    eng::Text* countdownText = nullptr;
    eng::SceneObject* resettingImg = nullptr;  ///< inactive
    eng::SceneObject* helpImg = nullptr;  ///< inactive
    eng::Button* helpContinue = nullptr;
};

/// Builds the interface under `canvas` (an object with a Canvas). `icons` are the racer icons.
RaceHudParts buildRaceHud(eng::SceneObject& canvas, const std::vector<eng::SpriteRef>& icons);

/// The controls rig: an orthographic camera (size 5, drawn over the race, layer 5 only) with the four
/// buttons "ForwardInput", "BackwardInput", "LeftLean", "RightLean" as children at resting scale 0.8.
/// Colliders for the touch rays are added by whoever wires the input.
eng::SceneObject* buildControlsRig(eng::World& world, eng::SceneObject* parent = nullptr,
                                   const char* name = "UICamera(Controls)");

/// The layer the controls draw on.
constexpr int kControlsLayer = 5;

}  // namespace art
