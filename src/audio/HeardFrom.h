#pragma once
// Where a sound in the race is heard from: fainter with its distance from the listener, and panned by
// its side of the camera.
#include <glm/vec3.hpp>

class HeardFrom {
public:
    /// 1 at the listener, half at `falloff` units, and falling as the square of the distance beyond.
    static float distanceGain(float distance, float falloff);
    /// -`maxPan` (left) .. `maxPan` (right): the sound's offset from the main camera's centre over
    /// `width`; 0 without a camera.
    static float pan(const glm::vec3& at, float width, float maxPan);
    /// The distance from the main camera's centre in the plane of the track (0 without a camera).
    static float cameraDistance(const glm::vec3& at);
};
