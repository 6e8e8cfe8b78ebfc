#pragma once
// Props of the track: the start gate of a lane, the finish arch and the themes' switchable pieces.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "game/art/Themes.h"

namespace art {

/// A start gate standing on the ground at the object's origin. Its first child "GateArm" is the drop
/// gate, hinged at its bottom: its local z rotation going from 0 to -85 degrees opens it (the start
/// animation keys this). Returns the gate's root, named "StartStand".
eng::SceneObject* buildStartGate(eng::SceneObject& parent, glm::vec2 at, float z = 0.0f);
/// The finish arch over the track at x, standing behind the racers (z), with a chequered banner.
eng::SceneObject* buildFinishArch(eng::SceneObject& parent, glm::vec2 at, float z = 13.5f);

/// A track piece drawn as separate meshes, one child object each (one polygon per mesh), so that its
/// collision can be switched between 2D and 3D. `solids` lists the meshes that bikes ride against in
/// 2D, with the box (in the mesh's frame) their collider should take.
struct TrackPieceParts {
    struct Solid {
        eng::SceneObject* mesh = nullptr;
        glm::vec2 centre{0.0f}, size{0.0f};
    };
    eng::SceneObject* root = nullptr;
    std::vector<Solid> solids;
};

/// The theme's piece standing on the ground at `at`: a rock arch (desert), a fallen log with its stump
/// (jungle) or a wooden footbridge (snow).
TrackPieceParts buildTrackPiece(eng::SceneObject& parent, ThemeKind theme, glm::vec2 at, float z = 6.0f);

}  // namespace art
