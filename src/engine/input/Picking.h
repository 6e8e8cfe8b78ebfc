#pragma once
// What the player touches: the objects whose 3D or 2D colliders lie under a screen point, seen through
// the cameras that draw them, and where an object shows on the screen.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"

namespace eng {

class Picking {
public:
    struct Pick {
        Handle<SceneObject> object;  // the object carrying the collider hit
        Camera* camera = nullptr;  // the camera it was seen through (valid this frame)
        float distance = 0;
    };

    /// The nearest collider under the screen point through the topmost camera (highest depth) whose
    /// viewport holds the point and that sees something there; layers outside the camera's culling
    /// mask and the ignore-raycast layer are skipped. 2D colliders are tested where the ray crosses
    /// the plane z = 0.
    static std::optional<Pick> pick(const glm::vec2& screen);
    /// The topmost active camera that draws the object's layer and has it in front; nullptr if none.
    static Camera* cameraFor(const SceneObject& object);
    /// Where the object shows on the screen through its camera (the centre of its 3D collider when it
    /// has one); nothing when no camera shows it.
    static std::optional<glm::vec2> screenPositionOf(const SceneObject& object);
};

}  // namespace eng
