#pragma once
// Turns a ground profile into convex pieces that Box2D can collide and ray-cast from inside.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

/// One convex piece of ground: a quadrilateral under one segment of the profile, counter-clockwise.
struct TerrainPiece {
    std::array<glm::vec2, 4> corners{};
};

class TerrainBuilder {
public:
    /// Narrowest segment kept; closer points are merged into the following segment.
    static constexpr float kMinWidth = 0.01f;
    /// Shallowest piece built; smaller depths are raised to this.
    static constexpr float kMinDepth = 0.05f;

    /// One piece per segment of `profile` (x increasing): the segment on top and a flat bottom `depth`
    /// below the segment's lower end. Points whose x does not increase by at least kMinWidth are
    /// skipped, so the result is always valid for Box2D. Fewer than two usable points give no pieces.
    static std::vector<TerrainPiece> build(const std::vector<glm::vec2>& profile, float depth);
};

}  // namespace eng
