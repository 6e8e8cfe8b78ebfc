#pragma once
// A sprite repeated across a rectangle in local x, y, shifted by a texture offset (in texture widths
// and heights, wrapping): scrolling clouds, conveyor stripes, ramps.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "engine/render/Drawable.h"

namespace eng {

class ScrollingTexture : public Drawable {
    ENGINE_BEHAVIOUR(ScrollingTexture)
public:
    SpriteRef sprite;
    Color color = Color::white();
    /// The rectangle: bottom-left corner and size in local units.
    glm::vec2 origin{0.0f, 0.0f};
    glm::vec2 size{10.0f, 1.0f};
    /// Local units covered by one repeat of the texture.
    glm::vec2 tileSize{1.0f, 1.0f};
    /// The main texture's offset, in repeats; only its fraction matters.
    glm::vec2 textureOffset{0.0f, 0.0f};

    void draw(DrawContext& dc) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
