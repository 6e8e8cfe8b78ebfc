#pragma once
#include <glm/vec2.hpp>

#include "engine/core/FieldVisitor.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };
ENGINE_ENUM_NAMES(TouchPhase, "Began", "Moved", "Stationary", "Ended")

/// One finger (or the mouse's left button) as seen in this frame. Positions are screen pixels with
/// the origin at the top-left corner.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    /// Movement since the last frame.
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::Began;

    void inspect(Inspector& in) {
        in("id", id);
        in("position", position);
        in("delta", delta);
        in("phase", phase);
    }
};

}  // namespace eng
