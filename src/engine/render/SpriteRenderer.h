#pragma once
// A sprite on a quad in the object's local x, y plane, tinted by a colour.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "engine/render/Drawable.h"

namespace eng {

class SpriteRenderer : public Drawable {
    ENGINE_BEHAVIOUR(SpriteRenderer)
public:
    SpriteRef sprite;
    Color color = Color::white();
    /// Size in local units; zero: the sprite's pixels divided by its pixelsPerUnit.
    glm::vec2 size{0.0f, 0.0f};
    /// Point of the quad at the object's origin (0..1 from the bottom-left).
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false;

    /// The drawn size in local units.
    glm::vec2 drawnSize() const;
    void draw(DrawContext& dc) override;
    bool localBounds(glm::vec3& lo, glm::vec3& hi) const override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
