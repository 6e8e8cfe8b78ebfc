#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawContext.h"

namespace eng {

namespace {
void emitQuad(DrawContext& dc, const glm::mat3& m, glm::vec2 a, glm::vec2 b, glm::vec2 uv0, glm::vec2 uv1, uint32_t col,
              const SpriteRef& tex) {
    auto P = [&](float x, float y) {
        glm::vec3 p = m * glm::vec3(x, y, 1.0f);
        return glm::vec2(p.x, p.y);
    };
    // corners clockwise from the top-left (local y up: top is b.y)
    glm::vec2 c[4] = {P(a.x, b.y), P(b.x, b.y), P(b.x, a.y), P(a.x, a.y)};
    dc.quad(c, col, tex, uv0, uv1);
}
}  // namespace

void Image::drawGraphic(DrawContext& dc, const glm::mat3& m, glm::vec2 min, glm::vec2 max, float unitScale) {
    Color c = drawColor();
    if (c.a <= 0.0f) return;
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    uint32_t col = packColor(c);
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0) {
        float want = float(sprite->width) / float(sprite->height);
        glm::vec2 s = max - min, ctr = (min + max) * 0.5f;
        if (s.x / s.y > want)
            s.x = s.y * want;
        else
            s.y = s.x / want;
        min = ctr - s * 0.5f;
        max = ctr + s * 0.5f;
    }
    float xFill = min.x + (max.x - min.x) * fill;
    if (!sprite || sliceBorder <= 0.0f) {
        emitQuad(dc, m, min, {xFill, max.y}, {0, 0}, {fill, 1}, col, sprite);
        return;
    }
    // Nine-slice: the border in sprite pixels equals the border in design units.
    (void)unitScale;
    float bw = std::min(sliceBorder, (max.x - min.x) * 0.5f), bh = std::min(sliceBorder, (max.y - min.y) * 0.5f);
    float uB = sliceBorder / float(sprite->width), vB = sliceBorder / float(sprite->height);
    float xs[4] = {min.x, min.x + bw, max.x - bw, max.x};
    float ys[4] = {max.y, max.y - bh, min.y + bh, min.y};  // top to bottom
    float us[4] = {0, uB, 1 - uB, 1};
    float vs[4] = {0, vB, 1 - vB, 1};
    for (int i = 0; i < 3; ++i) {
        float x0 = xs[i], x1 = std::min(xs[i + 1], xFill);
        if (x1 <= x0) break;
        float u1 = us[i] + (us[i + 1] - us[i]) * ((x1 - x0) / std::max(xs[i + 1] - x0, 1e-6f));
        for (int j = 0; j < 3; ++j) {
            if (ys[j] <= ys[j + 1]) continue;
            emitQuad(dc, m, {x0, ys[j + 1]}, {x1, ys[j]}, {us[i], vs[j]}, {u1, vs[j + 1]}, col, sprite);
        }
    }
}

void Image::inspect(Inspector& in) {
    Graphic::inspect(in);
    in("fillAmount", fillAmount);
    in("sliceBorder", sliceBorder);
    in("preserveAspect", preserveAspect);
    in.readOnly("sprite", Value(sprite ? sprite->name : std::string()));
}

}  // namespace eng
