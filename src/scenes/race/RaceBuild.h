#pragma once
// The race scene is built area by area; each area has its own set-up file with one builder, called in
// order by GameScene.cpp. What every builder is handed is here.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Sprite.h"
#include "race/BikeData.h"
#include "race/LevelData.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng
class GameManager;
class GhostRider;
class RaceManager;
class RankManager;

namespace scenes::race {

struct RaceBuild {
    eng::World& world;
    GameManager& gm;
    RaceManager& rm;
    RankManager& rank;
    const std::vector<LevelData>& levels;
    const BikeCatalog& catalog;
    /// The racers' icons, painted once for the scene.
    std::vector<eng::SpriteRef> icons;
};

/// The scenery of the three themes and the fifteen levels, each inactive until the race picks it.
void buildLevels(RaceBuild& b);
/// The theme's switchable track piece on the run-out past the finish: its meshes, a 2D collider under
/// each solid one, a fixed body and the collision switch. Returns the piece.
eng::SceneObject* buildTrackPiece(eng::SceneObject& level, int theme, glm::vec2 at);
/// The ten player bikes, the computer riders' templates, the wreck's explosion and the start gate.
void buildGrid(RaceBuild& b);
/// The race camera on its follower, and the snowfall it carries.
void buildRaceCamera(RaceBuild& b);
/// The race interface: rank board, route bar, countdown, stunt and restart buttons, help picture, the
/// result and fail pages and the loading overlay.
void buildRaceInterface(RaceBuild& b);
/// The ghost of the player's best run: its rider, which draws the best run's bike when the race has one.
/// The ghost of the best run; the caller tells it the track when the level is a player's own.
GhostRider* buildGhost(RaceBuild& b);

}  // namespace scenes::race
