/*
 * Derives a sound's gain from a given distance, and its pan and distance from the main camera,
 * which is looked up on each call.
 */
#include "audio/HeardFrom.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"

float HeardFrom::distanceGain(float distance, float falloff) {
    // With falloff 10, distance 20 gives x = 2 and a gain of 0.2.
    const float x = distance / std::max(0.01f, falloff);
    return 1.0f / (1.0f + x * x);
}

float HeardFrom::pan(const glm::vec3& at, float width, float maxPan) {
    const auto* cam = eng::Camera::main();
    if (!cam) return 0;
    return std::clamp((at.x - cam->object().position().x) / std::max(0.01f, width), -maxPan, maxPan);
}

float HeardFrom::cameraDistance(const glm::vec3& at) {
    const auto* cam = eng::Camera::main();
    return cam ? glm::length(glm::vec2(at) - glm::vec2(cam->object().position())) : 0.0f;
}
