#pragma once
// Fills the camera's whole view with a vertical gradient, behind everything else it draws.
#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace eng {

class SkyGradient : public Drawable {
    ENGINE_BEHAVIOUR(SkyGradient)
public:
    SkyGradient() { depthOffset = 1.0e7f; }
    Color top = Color::bytes(70, 150, 230);
    Color bottom = Color::bytes(190, 225, 250);

    void draw(DrawContext& dc) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
