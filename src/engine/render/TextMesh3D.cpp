#include "engine/render/TextMesh3D.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextCache.h"

namespace eng {

void TextMesh3D::draw(DrawContext& dc) {
    if (text.empty() || characterSize <= 0) return;
    float depth = dc.viewDepth(glm::vec3(dc.model(object())[3]));
    glm::vec3 scale = object().lossyScale();
    float wantedPx = characterSize * std::fabs(scale.y) * dc.pixelsPerUnitAt(depth);
    if (wantedPx < 2.0f) return;
    int px = TextCache::renderSize(wantedPx);
    SpriteRef img = TextCache::shared().line(text, px, bold);
    if (!img) return;
    // Local size: the line's height maps to characterSize (font line height ~ 1.17 x pixel size).
    float unitsPerPx = characterSize / float(px);
    float w = float(img->width) * unitsPerPx, h = float(img->height) * unitsPerPx;
    float x0 = -anchor.x * w, y0 = -anchor.y * h;
    auto emit = [&](float dx, float dy, const Color& c) {
        glm::vec3 pos[4] = {
            {x0 + dx, y0 + h + dy, 0}, {x0 + w + dx, y0 + h + dy, 0}, {x0 + w + dx, y0 + dy, 0}, {x0 + dx, y0 + dy, 0}};
        glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        uint32_t k = dc.shade(c, depth, fogged);
        uint32_t cols[4] = {k, k, k, k};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        dc.localTriangles(dc.mvp(object()), pos, cols, uv, 4, idx, 6, img);
    };
    if (shadow) emit(characterSize * 0.06f, -characterSize * 0.06f, Color(0, 0, 0, color.a * 0.55f));
    emit(0, 0, color);
}

void TextMesh3D::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("text", text);
    in("characterSize", characterSize);
    in("color", color);
    in("anchor", anchor);
    in("bold", bold);
    in("shadow", shadow);
}

}  // namespace eng
