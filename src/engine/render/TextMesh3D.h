#pragma once
// Text standing in the world (name plates above bikes), facing the camera's view plane.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace eng {

class TextMesh3D : public Drawable {
    ENGINE_BEHAVIOUR(TextMesh3D)
public:
    std::string text;
    /// Height of one line in local units.
    float characterSize = 0.5f;
    Color color = Color::white();
    /// Point of the text block at the object's origin (0..1 from the bottom-left).
    glm::vec2 anchor{0.5f, 0.0f};
    bool bold = true;
    /// A dark copy offset down-right behind the text, for legibility on any background.
    bool shadow = true;

    void draw(DrawContext& dc) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
