/*
 * Covers a rectangle with repeats of a sprite by cutting it into quads at the texture's seams.
 * Both axes are cut by the same routine, and draw pairs the two lists into a grid of quads that
 * share one matrix and one shaded colour. inspect exposes the fields that steer this, with the
 * sprite as a read-only name.
 */
#include "engine/render/ScrollingTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"

namespace eng {

void ScrollingTexture::draw(DrawContext& dc) {
    if (!sprite || size.x <= 0 || size.y <= 0 || tileSize.x <= 0 || tileSize.y <= 0) return;
    // Tiles are cut at the texture's seam so every quad's texture coordinates stay within 0..1
    // (accelerated back ends clamp rather than repeat).
    float offU = textureOffset.x - std::floor(textureOffset.x);
    float offV = textureOffset.y - std::floor(textureOffset.y);
    // With length 2.5, tile 1 and off 0.25 this gives (0, 0.25), (0.75, 0), (1.75, 0), (2.5, 0): a
    // part tile, a whole one and a part tile. The last entry only marks the end, so the loops
    // below stop one short of it.
    auto cuts = [](float length, float tile, float off) {
        std::vector<std::pair<float, float>> spans;  // (start, u at start) within [0, length]
        float u = off;
        float x = 0;
        while (x < length - 1e-5f) {
            float step = std::min((1.0f - u) * tile, length - x);
            spans.emplace_back(x, u);
            x += step;
            u = 0;
        }
        spans.emplace_back(length, 0.0f);
        return spans;
    };
    auto xs = cuts(size.x, tileSize.x, offU);
    auto ys = cuts(size.y, tileSize.y, offV);
    if (xs.size() * ys.size() > 4096) return;  // a tile far too small for its rectangle
    uint32_t c = dc.shade(color, dc.viewDepth(glm::vec3(dc.model(object())[3])), fogged);
    glm::mat4 m = dc.mvp(object());
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        float xa = xs[i].first, xb = xs[i + 1].first;
        float ua = xs[i].second, ub = ua + (xb - xa) / tileSize.x;
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            float ya = ys[j].first, yb = ys[j + 1].first;
            float va = ys[j].second, vb = va + (yb - ya) / tileSize.y;
            // texture v runs downward; local y upward
            glm::vec3 pos[4] = {{origin.x + xa, origin.y + yb, 0},
                                {origin.x + xb, origin.y + yb, 0},
                                {origin.x + xb, origin.y + ya, 0},
                                {origin.x + xa, origin.y + ya, 0}};
            // va and vb count up from the bottom edge, so they are flipped here: with offV 0.25
            // the lowest quad starts at v 0.75.
            glm::vec2 uv[4] = {{ua, 1 - vb}, {ub, 1 - vb}, {ub, 1 - va}, {ua, 1 - va}};
            uint32_t cols[4] = {c, c, c, c};
            dc.localTriangles(m, pos, cols, uv, 4, idx, 6, sprite);
        }
    }
}

void ScrollingTexture::inspect(Inspector& in) {
    Drawable::inspect(in);
    in("color", color);
    in("origin", origin);
    in("size", size);
    in("tileSize", tileSize);
    in("textureOffset", textureOffset);
    in.readOnly("sprite", Value(sprite ? sprite->name : std::string()));
}

}  // namespace eng
