#pragma once
// An interface image: a sprite (or a plain colour) stretched over the element's rectangle, cut from
// the left by the horizontal fill amount, optionally nine-sliced so rounded corners keep their shape.
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
    ENGINE_BEHAVIOUR(Image)
public:
    SpriteRef sprite;
    /// 0..1: the part shown, from the left edge (bars). Values outside are clamped.
    float fillAmount = 1.0f;
    /// Sprite pixels kept unstretched at each edge (nine-slice); 0 stretches the whole sprite.
    float sliceBorder = 0.0f;
    /// Keeps the sprite's aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    void drawGraphic(DrawContext& dc, const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                     float unitScale) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
