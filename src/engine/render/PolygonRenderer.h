#pragma once
// A filled polygon in the object's local space: terrain, backdrops, bike panels. Either an outline
// (triangulated on change) or explicit triangles; one colour, a vertical gradient, or a colour per point.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/render/Drawable.h"

namespace eng {

class PolygonRenderer : public Drawable {
    ENGINE_BEHAVIOUR(PolygonRenderer)
public:
    /// Outline (or triangle corners when `indices` is set), local x, y, z.
    std::vector<glm::vec3> points;
    /// Optional triangles, 3 indices each into `points`; empty: `points` is an outline.
    std::vector<int> indices;
    Color color = Color::white();
    /// With `gradient`, colour runs from `color` at the highest local y to `gradientBottom` at the lowest.
    bool gradient = false;
    Color gradientBottom = Color::black();
    /// Optional colour per point (overrides colour and gradient when the sizes match).
    std::vector<Color> pointColors;

    void draw(DrawContext& dc) override;
    bool localBounds(glm::vec3& lo, glm::vec3& hi) const override;
    /// The local bounds of the polygon an object draws, for mesh colliders without their own size. A
    /// flat polygon is given a thin depth so that a camera ray can still hit it. Nothing without one.
    static std::optional<LocalBounds> drawnBounds(const SceneObject& o);
    void inspect(Inspector& in) override;

private:
    std::vector<glm::vec3> cachedOutline_;
    std::vector<int> cachedTriangles_;
    std::vector<uint32_t> colors_;
};

}  // namespace eng
