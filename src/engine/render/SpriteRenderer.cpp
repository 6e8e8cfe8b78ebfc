/*
 * Turns a sprite into one textured quad in the object's local plane. drawnSize settles the size,
 * and both draw and localBounds place their corners from it and the pivot, so the bounds cover
 * exactly the rectangle that is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"

namespace eng {

glm::vec2 SpriteRenderer::drawnSize() const {
    if (size.x > 0 && size.y > 0) return size;
    // With `size` unset, 200 pixels at 100 pixelsPerUnit give 2 units. The zero returned here
    // makes draw skip the quad and localBounds report none.
    if (!sprite || sprite->pixelsPerUnit <= 0) return {0, 0};
    return {float(sprite->width) / sprite->pixelsPerUnit, float(sprite->height) / sprite->pixelsPerUnit};
}

void SpriteRenderer::draw(DrawContext& dc) {
    if (!sprite) return;
    glm::vec2 s = drawnSize();
    if (s.x <= 0 || s.y <= 0) return;
    float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
    glm::vec3 pos[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
    float u0 = flipX ? 1.0f : 0.0f, u1 = flipX ? 0.0f : 1.0f;
    // v is 0 along the top edge; flipX swaps only u, so mirroring leaves the corners and bounds
    // unchanged.
    glm::vec2 uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    uint32_t c = dc.shade(color, dc.viewDepth(glm::vec3(dc.model(object())[3])), fogged);
    uint32_t cols[4] = {c, c, c, c};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    dc.localTriangles(dc.mvp(object()), pos, cols, uv, 4, idx, 6, sprite);
}

bool SpriteRenderer::localBounds(glm::vec3& lo, glm::vec3& hi) const {
    if (!sprite) return false;
    glm::vec2 s = drawnSize();
    if (s.x <= 0 || s.y <= 0) return false;
    lo = glm::vec3(-pivot.x * s.x, -pivot.y * s.y, 0.0f);
    hi = lo + glm::vec3(s, 0.0f);
    return true;
}

void SpriteRenderer::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("color", color);
    in("size", size);
    in("pivot", pivot);
    in("flipX", flipX);
    in.readOnly("sprite", Value(sprite ? sprite->name : std::string()));
}

}  // namespace eng
