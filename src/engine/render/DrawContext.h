#pragma once
// What a drawable draws with: the camera's projection (or screen pixels for overlays), fog, and the
// back end's triangle calls.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Camera;
class SceneObject;
class TransformCache;

class DrawContext {
public:
    /// `camera` null: a screen-space pass (overlays), coordinates are pixels.
    DrawContext(RenderBackend& backend, const Camera* camera, const PixelRect& viewport,
                TransformCache* transforms = nullptr);

    const Camera* camera() const { return camera_; }
    const PixelRect& viewport() const { return viewport_; }
    RenderBackend& backend() { return backend_; }

    /// The object's local-to-world matrix (cached for the frame when the renderer gave a cache).
    glm::mat4 model(const SceneObject& o) const;
    /// Model-view-projection of an object's local space (identity-based for screen passes).
    glm::mat4 mvp(const SceneObject& o) const { return viewProj_ * model(o); }
    glm::mat4 mvp(const glm::mat4& model) const { return viewProj_ * model; }
    /// Projects a local point: screen pixels in x, y; false when it lies behind the camera's near plane.
    bool project(const glm::mat4& mvp, const glm::vec3& local, float& sx, float& sy) const;
    /// Whether a local box under `model` lies wholly outside the viewport (never for screen passes, nor
    /// for a box that reaches behind the near plane).
    bool outsideView(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi) const;
    /// Distance along the view axis of a world point (0 for screen passes).
    float viewDepth(const glm::vec3& world) const;
    /// World units per pixel at a view depth (for sizing things like text in the world).
    float pixelsPerUnitAt(float depth) const;

    /// The colour packed, tinted by distance fog when `fogged` and the fog is on (world cameras only),
    /// its alpha times the opacity of the drawable being drawn.
    uint32_t shade(const Color& c, float depth, bool fogged = true) const;
    /// The opacity (0..1) that shade() applies; the renderer sets each drawable's before drawing it.
    void setOpacity(float opacity) { opacity_ = opacity; }

    /// Draws screen-space triangles.
    void triangles(const DrawVertex* v, size_t n, const int* idx, size_t ni, const SpriteRef& tex = {});
    /// Projects local vertices of an object (mvp from `mvp()`), then draws. Triangles with a corner
    /// behind the camera are left out.
    void localTriangles(const glm::mat4& mvp, const glm::vec3* pos, const uint32_t* colors, const glm::vec2* uv,
                        size_t n, const int* idx, size_t ni, const SpriteRef& tex = {});
    /// A screen-space quad from four corners (clockwise from top-left) with uv 0..1 sub-rectangle.
    void quad(const glm::vec2 c[4], uint32_t color, const SpriteRef& tex = {}, glm::vec2 uv0 = {0, 0},
              glm::vec2 uv1 = {1, 1});
    void fillVerticalGradient(const PixelRect& r, const Color& top, const Color& bottom);

private:
    RenderBackend& backend_;
    const Camera* camera_;
    TransformCache* transforms_ = nullptr;
    PixelRect viewport_;
    glm::mat4 view_{1.0f};
    glm::mat4 viewProj_{1.0f};
    bool ortho_ = true;
    float opacity_ = 1.0f;
    float near_ = 0.3f;
    float tanHalfFov_ = 0.5f;
    std::vector<DrawVertex> scratch_;
    std::vector<int> scratchIdx_;
    std::vector<bool> behind_;
};

}  // namespace eng
