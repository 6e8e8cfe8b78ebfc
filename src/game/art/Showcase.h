#pragma once
// A small race scene made only of art (no physics): a themed track, six bikes on their lanes with
// gates, the race interface and the controls. The art tool, the screenshot test and the drawing
// benchmark use it until the real race scene exists.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/art/Bikes.h"
#include "game/art/RaceHud.h"
#include "game/art/Themes.h"

namespace art {

struct ShowcaseRace {
    eng::SceneObject* camera = nullptr;
    eng::SceneObject* playerBike = nullptr;
    std::vector<eng::SceneObject*> bikes;  ///< player first
    RaceHudParts hud;
    eng::SceneObject* controls = nullptr;
};

/// Builds the scene into the world. `racers` 1..6; `playerBike` 0..9.
ShowcaseRace buildShowcaseRace(eng::World& world, ThemeKind theme, int playerBike = 0, int racers = 6);
/// The ground height of the showcase track at x.
float showcaseGround(float x);

/// Renders headless pictures of the art (themes, bikes, race interface) as PNGs into `folder`.
bool writeShowcase(const std::string& folder, std::string& error);

}  // namespace art
