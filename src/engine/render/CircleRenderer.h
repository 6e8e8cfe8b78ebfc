#pragma once
// A filled disc or ring in the object's local x, y plane: wheels, heads, suns.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace eng {

class CircleRenderer : public Drawable {
    ENGINE_BEHAVIOUR(CircleRenderer)
public:
    float radius = 0.5f;
    /// Greater than 0: a ring from innerRadius to radius.
    float innerRadius = 0.0f;
    glm::vec2 center{0.0f, 0.0f};
    Color color = Color::white();
    /// Colour at the centre for a radial shade (disc only); alpha 0 disables.
    Color centerColor = Color::clear();
    /// Corner count; 0 picks one from the on-screen size.
    int segments = 0;
    /// Greater than 0 (a disc without a radial shade): the outer edge fades out over this many screen
    /// pixels beyond the radius, so a large disc (a sun) has a smooth rim instead of stair steps.
    float softEdge = 0.0f;

    void draw(DrawContext& dc) override;
    bool localBounds(glm::vec3& lo, glm::vec3& hi) const override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
