/*
 * Fills the context's viewport with a single gradient call; no mesh or object transform is used
 * here.
 */
#include "engine/render/SkyGradient.h"

#include "engine/render/DrawContext.h"

namespace eng {

void SkyGradient::draw(DrawContext& dc) { dc.fillVerticalGradient(dc.viewport(), top, bottom); }

void SkyGradient::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("top", top);
    in("bottom", bottom);
}

}  // namespace eng
