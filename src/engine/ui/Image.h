#pragma once
// An interface image: a sprite (or a plain colour) stretched over the element's rectangle, cut by the
// fill amount (from the left, or as a wedge turning clockwise from the top), optionally nine-sliced so
// rounded corners keep their shape.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// How an image's fill amount cuts it: from the left edge (bars), or as a wedge from the centre that
/// turns clockwise from the top (rings and dials).
enum class FillMethod { Horizontal, Radial };
ENGINE_ENUM_NAMES(FillMethod, "Horizontal", "Radial")

class Image : public Graphic {
    ENGINE_BEHAVIOUR(Image)
public:
    SpriteRef sprite;
    /// 0..1: the part shown, cut as `fillMethod` says. Values outside are clamped.
    float fillAmount = 1.0f;
    /// A radial fill ignores `sliceBorder` (the sprite is stretched whole).
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Sprite pixels kept unstretched at each edge (nine-slice); 0 stretches the whole sprite.
    float sliceBorder = 0.0f;
    /// Keeps the sprite's aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    void drawGraphic(DrawContext& dc, const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                     float unitScale) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
