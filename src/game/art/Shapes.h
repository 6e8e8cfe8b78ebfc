#pragma once
// Small helpers that add the engine's drawables to new child objects: the building blocks of the
// bike, rider, scenery and props painters.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CapsuleRenderer.h"
#include "engine/render/CircleRenderer.h"
#include "engine/render/PolygonRenderer.h"

namespace art {

/// A new child object at a local position (and z rotation in degrees).
eng::SceneObject* child(eng::SceneObject& parent, const std::string& name, glm::vec2 at = {0, 0}, float degrees = 0,
                        float z = 0);
/// A polygon outline (x, y pairs) on `o`.
eng::PolygonRenderer* polygon(eng::SceneObject& o, const std::vector<glm::vec2>& pts, eng::Color c, int order);
eng::CircleRenderer* disc(eng::SceneObject& o, glm::vec2 at, float r, eng::Color c, int order, float inner = 0);
eng::CapsuleRenderer* capsule(eng::SceneObject& o, glm::vec2 a, glm::vec2 b, float r, eng::Color c, int order,
                              float rb = -1);
/// A small deterministic hash in 0..1 (art placement; never the engine's generator).
float noise(int a, int b = 0);

}  // namespace art
