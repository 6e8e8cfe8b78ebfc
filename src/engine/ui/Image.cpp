/*
 * Draws a sprite or plain colour into an element's rectangle as one quad, a wedge fan or a
 * nine-slice grid. drawGraphic first settles the colour, the fill and the fitted rectangle, then
 * picks one of these. Geometry is built in local units with y up and passes through the matrix to
 * pixels, while texture v runs down from the top edge.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"

namespace eng {

namespace {
void emitQuad(DrawContext& dc, const glm::mat3& m, glm::vec2 a, glm::vec2 b, glm::vec2 uv0, glm::vec2 uv1, uint32_t col,
              const SpriteRef& tex) {
    // The third component of 1 makes the matrix's translation count.
    auto P = [&](float x, float y) {
        glm::vec3 p = m * glm::vec3(x, y, 1.0f);
        return glm::vec2(p.x, p.y);
    };
    // corners clockwise from the top-left (local y up: top is b.y)
    glm::vec2 c[4] = {P(a.x, b.y), P(b.x, b.y), P(b.x, a.y), P(a.x, a.y)};
    dc.quad(c, col, tex, uv0, uv1);
}

// A wedge of the rectangle from its centre, turning clockwise from the top through `fill` of a full
// turn; its edge follows the rectangle, so a sprite keeps its shape and only the wedge shows.
void emitWedge(DrawContext& dc, const glm::mat3& m, glm::vec2 min, glm::vec2 max, float fill, uint32_t col,
               const SpriteRef& tex) {
    constexpr float kTurn = 6.28318531f;
    const glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const float end = fill * kTurn;
    // Break points every 7.5 degrees, at the rectangle's corners (so the edge turns there) and at the end.
    std::vector<float> angles;
    for (int i = 0; i < 48 && float(i) * kTurn / 48 < end; ++i) angles.push_back(float(i) * kTurn / 48);
    // Angle from straight up to the top-right corner; the other three mirror it. A half size of 2
    // x 1 gives about 63.4, 116.6, 243.4 and 296.6 degrees.
    const float corner = std::atan2(half.x, half.y);
    for (float a : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    // The fan joins neighbours in the list, so the corners must be sorted in among the regular
    // steps. A repeated angle only adds a triangle without area.
    std::sort(angles.begin(), angles.end());
    std::vector<DrawVertex> v;
    v.reserve(angles.size() + 1);
    auto vertex = [&](glm::vec2 local) {
        glm::vec3 p = m * glm::vec3(local, 1.0f);
        float u = (local.x - min.x) / (max.x - min.x), w = (max.y - local.y) / (max.y - min.y);
        v.push_back({p.x, p.y, col, u, w});
    };
    vertex(c);
    for (float a : angles) {
        const glm::vec2 d(std::sin(a), std::cos(a));
        // Distance along the ray to the side edge, and below to the top or bottom edge; the nearer
        // one is where the ray leaves the rectangle. A ray almost parallel to an edge gets a huge
        // distance, so the other edge wins and nothing is divided by zero.
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
        vertex(c + d * std::min(tx, ty));
    }
    std::vector<int> idx;
    // Vertex 0 is the centre, shared by every triangle of the fan.
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    if (!idx.empty()) dc.triangles(v.data(), v.size(), idx.data(), idx.size(), tex);
}
}  // namespace

void Image::drawGraphic(DrawContext& dc, const glm::mat3& m, glm::vec2 min, glm::vec2 max, float unitScale) {
    Color c = drawColor();
    if (c.a <= 0.0f) return;
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // An empty rectangle must stop here, since the aspect and texture sums below divide by its
    // sides.
    if (fill <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    uint32_t col = packColor(c);
    // Shrinks the longer side around the centre: a square sprite in 200 x 100 is drawn 100 x 100.
    // Done before the fill, which therefore cuts the fitted rectangle.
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
    if (fillMethod == FillMethod::Radial) {
        if (fill >= 1.0f)
            emitQuad(dc, m, min, max, {0, 0}, {1, 1}, col, sprite);
        else
            emitWedge(dc, m, min, max, fill, col, sprite);
        return;
    }
    float xFill = min.x + (max.x - min.x) * fill;
    if (!sprite || sliceBorder <= 0.0f) {
        // The texture is cut at the same fraction as the width, so a partial fill uncovers the
        // sprite instead of squeezing it.
        emitQuad(dc, m, min, {xFill, max.y}, {0, 0}, {fill, 1}, col, sprite);
        return;
    }
    // Nine-slice: the border in sprite pixels equals the border in design units.
    (void)unitScale;
    float bw = std::min(sliceBorder, (max.x - min.x) * 0.5f), bh = std::min(sliceBorder, (max.y - min.y) * 0.5f);
    // A border of 16 on a sprite 64 wide gives 0.25, so the middle column samples 0.25 to 0.75.
    float uB = sliceBorder / float(sprite->width), vB = sliceBorder / float(sprite->height);
    float xs[4] = {min.x, min.x + bw, max.x - bw, max.x};
    float ys[4] = {max.y, max.y - bh, min.y + bh, min.y};  // top to bottom
    float us[4] = {0, uB, 1 - uB, 1};
    float vs[4] = {0, vB, 1 - vB, 1};
    for (int i = 0; i < 3; ++i) {
        float x0 = xs[i], x1 = std::min(xs[i + 1], xFill);
        if (x1 <= x0) break;
        // Cuts u in step with the column: one from 10 to 90 with the fill ending at 50 takes half
        // of its u range.
        float u1 = us[i] + (us[i + 1] - us[i]) * ((x1 - x0) / std::max(xs[i + 1] - x0, 1e-6f));
        for (int j = 0; j < 3; ++j) {
            // On a low rectangle the two borders meet and the middle row has no height; the bottom
            // row still has to be drawn.
            if (ys[j] <= ys[j + 1]) continue;
            emitQuad(dc, m, {x0, ys[j + 1]}, {x1, ys[j]}, {us[i], vs[j]}, {u1, vs[j + 1]}, col, sprite);
        }
    }
}

void Image::inspect(Inspector& in) {
    Graphic::inspect(in);
    in("fillAmount", fillAmount);
    in("fillMethod", fillMethod);
    in("sliceBorder", sliceBorder);
    in("preserveAspect", preserveAspect);
    in.readOnly("sprite", Value(sprite ? sprite->name : std::string()));
}

}  // namespace eng
