#pragma once
// The particle effects of the race, as ParticleEmitter presets on new child objects.
#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"

namespace art {

/// Dirt thrown back from the rear wheel (a stream while active).
eng::SceneObject* buildDirtSpray(eng::SceneObject& parent, glm::vec2 at,
                                 eng::Color dirt = eng::Color::bytes(120, 84, 52));
/// The crash explosion: a bright burst, then flames and smoke while active.
eng::SceneObject* buildExplosion(eng::SceneObject& parent, glm::vec2 at);
/// Falling snow over a wide area around the object (the camera's rig is a good parent).
eng::SceneObject* buildSnowfall(eng::SceneObject& parent, glm::vec2 at, glm::vec2 halfArea);
/// Finish confetti bursts.
eng::SceneObject* buildCelebration(eng::SceneObject& parent, glm::vec2 at);

}  // namespace art
