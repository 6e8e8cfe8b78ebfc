/*
 * Takes geometry from local space to screen pixels, colours it and passes the triangles to the
 * back end. The constructor copies the camera's matrices and near plane once per context, so a
 * camera that moves later does not shift what this context projects. Drawables fetch a matrix from
 * mvp(), and localTriangles() runs each vertex through project(), the one place where the
 * perspective divide and the near-plane test happen. With no camera, the same path passes
 * coordinates through as pixels. The scratch vectors are shared by successive localTriangles()
 * calls and hold nothing meaningful between them.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TransformCache.h"

namespace eng {

DrawContext::DrawContext(RenderBackend& backend, const Camera* camera, const PixelRect& viewport,
                         TransformCache* transforms)
    : backend_(backend), camera_(camera), transforms_(transforms), viewport_(viewport) {
    // Without a camera the members keep their header defaults: identity matrices and an
    // orthographic view, so mvp() yields the plain model matrix.
    if (camera_) {
        view_ = camera_->viewMatrix();
        viewProj_ = camera_->projectionMatrix() * view_;
        ortho_ = camera_->orthographic;
        near_ = camera_->nearClip;
        tanHalfFov_ = camera_->shownTanHalfFov();
    }
}

glm::mat4 DrawContext::model(const SceneObject& o) const {
    return transforms_ ? transforms_->world(o) : o.localToWorldMatrix();
}

bool DrawContext::project(const glm::mat4& m, const glm::vec3& p, float& sx, float& sy) const {
    // m * vec4(p, 1) in the library's own order of sums (the same bits), written out: the library's
    // product is not inlined here and hands its result back through memory, which stalled every vertex.
    const glm::vec4 clip = (m[0] * p.x + m[1] * p.y) + (m[2] * p.z + m[3]);
    if (!camera_) {
        sx = clip.x;
        sy = clip.y;
        return true;
    }
    float w = ortho_ ? 1.0f : clip.w;
    // A w near zero or below would blow up or mirror the division. The factor 0.999 lets points on
    // the near plane survive rounding: with near_ 0.3 the cut is at 0.2997. On failure sx and sy
    // stay unwritten.
    if (!ortho_ && w < near_ * 0.999f) return false;
    float nx = clip.x / w, ny = clip.y / w;
    // Maps -1..1 to pixels, flipping y because rows count downwards. In a viewport 800 wide at x
    // 0, nx 0.5 gives 0.75 * 800 = 600; ny 1 lands on the top edge.
    sx = float(viewport_.x) + (nx * 0.5f + 0.5f) * float(viewport_.w);
    sy = float(viewport_.y) + (0.5f - ny * 0.5f) * float(viewport_.h);
    return true;
}

bool DrawContext::outsideView(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi) const {
    if (!camera_) return false;
    const glm::mat4 m = viewProj_ * model;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A flat box needs only the first four corners, since bit 4 of the counter selects z.
    const int corners = lo.z == hi.z ? 4 : 8;
    for (int i = 0; i < corners; ++i) {
        glm::vec3 p(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        float sx, sy;
        // One corner behind the near plane has no pixel position, so the rectangle cannot be
        // trusted and the box counts as visible.
        if (!project(m, p, sx, sy)) return false;
        if (i == 0) {
            x0 = x1 = sx, y0 = y1 = sy;
        } else {
            x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
        }
    }
    // A pixel of slack either side: edge pixels are covered by their centres only, but be generous.
    const float slack = 2.0f;
    return x1 < float(viewport_.x) - slack || x0 > float(viewport_.x + viewport_.w) + slack ||
           y1 < float(viewport_.y) - slack || y0 > float(viewport_.y + viewport_.h) + slack;
}

float DrawContext::viewDepth(const glm::vec3& world) const {
    if (!camera_) return 0.0f;
    return (view_ * glm::vec4(world, 1.0f)).z;
}

float DrawContext::pixelsPerUnitAt(float depth) const {
    if (!camera_) return 1.0f;
    // Clamping the depth to the near plane keeps points at or behind the eye from giving a zero or
    // negative size. With a viewport 600 high, tanHalfFov_ 0.5 and depth 10, half the view is 5
    // units, so the result is 300 / 5 = 60.
    float halfHeight = ortho_ ? camera_->shownOrthographicSize() : std::max(depth, near_) * tanHalfFov_;
    return halfHeight > 0 ? float(viewport_.h) * 0.5f / halfHeight : 1.0f;
}

uint32_t DrawContext::shade(const Color& in, float depth, bool fogged) const {
    Color c = in;
    if (opacity_ < 1.0f) c.a *= std::clamp(opacity_, 0.0f, 1.0f);
    if (!fogged || !camera_ || ortho_ || !RenderSettings::fog) return packColor(c);
    float span = RenderSettings::fogEnd - RenderSettings::fogStart;
    // Fog from 10 to 50 at depth 20 gives 0.25, which a density of 0.5 then halves to 0.125. An
    // empty or reversed range becomes a hard step at fogEnd instead of a division by zero.
    float f = span > 0 ? (depth - RenderSettings::fogStart) / span : (depth >= RenderSettings::fogEnd ? 1.0f : 0.0f);
    f = std::clamp(f, 0.0f, 1.0f) * std::clamp(RenderSettings::fogDensity, 0.0f, 1.0f);
    const Color& g = RenderSettings::fogColor;
    return packColor({c.r + (g.r - c.r) * f, c.g + (g.g - c.g) * f, c.b + (g.b - c.b) * f, c.a});
}

void DrawContext::triangles(const DrawVertex* v, size_t n, const int* idx, size_t ni, const SpriteRef& tex) {
    if (n == 0) return;
    backend_.drawTriangles(v, n, idx, ni, tex);
}

void DrawContext::localTriangles(const glm::mat4& m, const glm::vec3* pos, const uint32_t* colors, const glm::vec2* uv,
                                 size_t n, const int* idx, size_t ni, const SpriteRef& tex) {
    scratch_.resize(n);
    std::vector<bool>& behind = behind_;
    bool anyBehind = false;
    for (size_t i = 0; i < n; ++i) {
        DrawVertex& d = scratch_[i];
        if (!project(m, pos[i], d.x, d.y)) {
            // The flags are reset only at the first hidden vertex, so meshes wholly in front skip
            // that cost. Every earlier vertex was visible, which the false fill records correctly.
            if (!anyBehind) behind.assign(n, false);
            anyBehind = true;
            behind[i] = true;
        }
        d.color = colors ? colors[i] : 0xffffffffu;
        d.u = uv ? uv[i].x : 0.0f;
        d.v = uv ? uv[i].y : 0.0f;
    }
    if (!anyBehind) {
        backend_.drawTriangles(scratch_.data(), n, idx, ni, tex);
        return;
    }
    // Hidden vertices stay in scratch_ with leftover positions, so each triangle naming one must
    // be dropped whole; nothing is clipped at the near plane. A negative index becomes a huge
    // size_t and fails the same range test.
    scratchIdx_.clear();
    auto keep = [&](size_t a, size_t b, size_t c) {
        if (a < n && b < n && c < n && !behind[a] && !behind[b] && !behind[c]) {
            scratchIdx_.push_back(int(a));
            scratchIdx_.push_back(int(b));
            scratchIdx_.push_back(int(c));
        }
    };
    if (idx)
        for (size_t i = 0; i + 2 < ni; i += 3) keep(size_t(idx[i]), size_t(idx[i + 1]), size_t(idx[i + 2]));
    else
        for (size_t i = 0; i + 2 < n; i += 3) keep(i, i + 1, i + 2);
    if (!scratchIdx_.empty()) backend_.drawTriangles(scratch_.data(), n, scratchIdx_.data(), scratchIdx_.size(), tex);
}

void DrawContext::quad(const glm::vec2 c[4], uint32_t color, const SpriteRef& tex, glm::vec2 uv0, glm::vec2 uv1) {
    DrawVertex v[4] = {{c[0].x, c[0].y, color, uv0.x, uv0.y},
                       {c[1].x, c[1].y, color, uv1.x, uv0.y},
                       {c[2].x, c[2].y, color, uv1.x, uv1.y},
                       {c[3].x, c[3].y, color, uv0.x, uv1.y}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    backend_.drawTriangles(v, 4, idx, 6, tex);
}

void DrawContext::fillVerticalGradient(const PixelRect& r, const Color& top, const Color& bottom) {
    backend_.fillVerticalGradient(r, packColor(top), packColor(bottom));
}

}  // namespace eng
