#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace eng {

/// A capsule (a thick line with round ends) from `a` to `b` in local x, y: limbs, rods, tubes.
class CapsuleRenderer : public Drawable {
    ENGINE_BEHAVIOUR(CapsuleRenderer)
public:
    glm::vec2 a{0.0f, 0.0f};
    glm::vec2 b{0.0f, 1.0f};
    float radius = 0.1f;
    /// Radius at `b` (tapered limbs); negative: same as `radius`.
    float radiusB = -1.0f;
    Color color = Color::white();

    void draw(DrawContext& dc) override;
    bool localBounds(glm::vec3& lo, glm::vec3& hi) const override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
