/*
 * Draws a line of text as a flat quad in the object's local space, and works out the screen
 * rectangle that quad covers. Both paths turn the height on screen into a render size with
 * renderPixels and back into local units with blockSize, so the rectangle matches the drawing as
 * long as they share those steps. Drawing needs the image from the shared TextCache, while
 * screenRect gets by with the measured size, which measureLine keeps per object.
 */
#include "engine/render/TextMesh3D.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextCache.h"

namespace eng {

int TextMesh3D::renderPixels(float wantedPx) const {
    // 0 means there is nothing to draw; callers test for it before blockSize, which divides by the
    // pixel size.
    if (text.empty() || characterSize <= 0 || wantedPx < 2.0f) return 0;
    return TextCache::renderSize(wantedPx);
}

glm::vec2 TextMesh3D::blockSize(glm::ivec2 linePixels, int px) const {
    // The line's height maps to characterSize (font line height ~ 1.17 x pixel size).
    const float unitsPerPx = characterSize / float(px);
    // With characterSize 0.5 at 40 px a pixel is 0.0125 units, so a 160 x 47 image becomes 2 x
    // 0.5875 units.
    return {float(linePixels.x) * unitsPerPx, float(linePixels.y) * unitsPerPx};
}

void TextMesh3D::draw(DrawContext& dc) {
    // Column 3 of the model matrix is the object's origin; its one depth sets the render size and
    // the shading of the whole text.
    float depth = dc.viewDepth(glm::vec3(dc.model(object())[3]));
    glm::vec3 scale = object().lossyScale();
    // The absolute value gives a text mirrored by a negative y scale a positive size.
    const int px = renderPixels(characterSize * std::fabs(scale.y) * dc.pixelsPerUnitAt(depth));
    if (px == 0) return;
    SpriteRef img = TextCache::shared().line(text, px, bold);
    if (!img) return;
    // The anchor is a fraction of the block: {0.5, 0} moves the corner half a width left, which
    // leaves the origin at the middle of the bottom edge.
    const glm::vec2 size = blockSize({img->width, img->height}, px), corner = -anchor * size;
    const float x0 = corner.x, y0 = corner.y, w = size.x, h = size.y;
    auto emit = [&](float dx, float dy, const Color& c) {
        glm::vec3 pos[4] = {
            {x0 + dx, y0 + h + dy, 0}, {x0 + w + dx, y0 + h + dy, 0}, {x0 + w + dx, y0 + dy, 0}, {x0 + dx, y0 + dy, 0}};
        // Image rows run from the top down, so the two upper corners take v = 0.
        glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        uint32_t k = dc.shade(c, depth, fogged);
        uint32_t cols[4] = {k, k, k, k};
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        dc.localTriangles(dc.mvp(object()), pos, cols, uv, 4, idx, 6, img);
    };
    // The shadow goes first so that the text is drawn over it, and its alpha follows the text's so
    // both fade together.
    if (shadow) emit(shadowOffset(), -shadowOffset(), Color(0, 0, 0, color.a * 0.55f));
    emit(0, 0, color);
}

glm::ivec2 TextMesh3D::measureLine(int px) const {
    // The public text and bold can change without notice, so the kept copies are compared each
    // time, with the string last as the costliest test.
    if (measured_ != glm::ivec2(0, 0) && px == measuredPx_ && bold == measuredBold_ && text == measuredText_)
        return measured_;
    measured_ = TextCache::shared().measure(text, px, bold);  // {0, 0}: no font yet, asked again next time
    measuredText_ = text;
    measuredPx_ = px;
    measuredBold_ = bold;
    return measured_;
}

std::optional<ScreenRect> TextMesh3D::screenRect(const Camera& camera) const {
    return screenRect(camera, camera.screenProjection());
}

std::optional<ScreenRect> TextMesh3D::screenRect(const Camera& camera, const ScreenProjection& projection) const {
    // From the kept world pose rather than the 4x4 matrix chain: the plates' layout moves its texts
    // every frame, and a moved text's pose is one step from its bike's, which the physics keeps.
    const SceneObject::Pose w = object().worldPose();
    // The projected z serves as depth in front of the camera: it is held against nearClip and
    // divides the perspective scale.
    const glm::vec3 origin = projection.toScreen(w.position);
    if (origin.z < camera.nearClip) return std::nullopt;
    // The drawn size of a local unit at the text's depth, as the drawing measures it.
    const float pxPerUnit = camera.orthographic
                                ? float(Screen::height()) * camera.viewport.h * 0.5f / camera.shownOrthographicSize()
                                : float(Screen::height()) * camera.viewport.h * 0.5f /
                                      (std::max(origin.z, camera.nearClip) * camera.shownTanHalfFov());
    // For a 1080 px high viewport, a half-angle tangent of 0.5 and depth 20, a unit is 54 px, so
    // characterSize 0.5 at scale 1 asks for 27 px.
    const int px = renderPixels(characterSize * std::fabs(w.scale.y) * pxPerUnit);
    if (px == 0) return std::nullopt;
    const glm::ivec2 line = measureLine(px);
    if (line.x <= 0 || line.y <= 0) return std::nullopt;
    const glm::vec2 size = blockSize(line, px), corner = -anchor * size;
    const float s = shadow ? shadowOffset() : 0.0f;
    // The shadow shifts right and down, so it widens just the right and bottom sides of the box.
    const glm::vec2 lo = corner + glm::vec2(0, -s), hi = corner + size + glm::vec2(s, 0);
    // Starts inside out, so the first corner sets all four sides.
    ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the y side, so i = 2 is {lo.x, hi.y}. All four
        // corners count because a rotated text can have its extremes at any of them.
        const glm::vec3 local(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0);
        const glm::vec3 p = projection.toScreen(w.position + w.rotation * (w.scale * local));
        if (p.z < camera.nearClip) return std::nullopt;
        r.left = std::min(r.left, p.x), r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y), r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

// The kept measure is left out because measureLine renews it whenever text, size or weight differ.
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
