/*
 * Checks how a ground profile is cut into four-cornered pieces, one per usable segment between
 * neighbouring points. A table of profiles, good and malformed, goes through one parameterised
 * test of count, winding, depth and width, and a separate test pins which corners carry the
 * profile points.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics2d/TerrainBuilder.h"

using eng::TerrainBuilder;

namespace {

// Shoelace sum over the four edges, with the modulo closing the loop from corner 3 to corner 0.
// The result is positive for counter-clockwise corners when y points up.
float signedArea(const eng::TerrainPiece& p) {
    float a = 0;
    for (size_t i = 0; i < 4; ++i) {
        const auto& u = p.corners[i];
        const auto& v = p.corners[(i + 1) % 4];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

struct Case {
    const char* what;
    std::vector<glm::vec2> profile;
    float depth;
    size_t pieces;
};

class TerrainBuilderCases : public ::testing::TestWithParam<Case> {};

TEST_P(TerrainBuilderCases, PiecesAreConvexCounterClockwiseAndDeepEnough) {
    const Case& c = GetParam();
    auto pieces = TerrainBuilder::build(c.profile, c.depth);
    ASSERT_EQ(pieces.size(), c.pieces) << c.what;
    const float depth = std::max(c.depth, TerrainBuilder::kMinDepth);
    for (auto& p : pieces) {
        EXPECT_GT(signedArea(p), 0.0f) << c.what;
        // Top edge is the profile segment; the bottom is flat, `depth` under the lower end.
        EXPECT_FLOAT_EQ(p.corners[0].y, p.corners[1].y) << c.what;
        // For the hill's segment from (1, 2) to (2, -1) with depth 0.5, the lower top corner is at
        // -1, so the bottom must lie at -1.5.
        EXPECT_NEAR(std::min(p.corners[2].y, p.corners[3].y) - p.corners[0].y, depth, 1e-4f) << c.what;
        EXPECT_GE(p.corners[2].x - p.corners[3].x, TerrainBuilder::kMinWidth) << c.what;
    }
}

// A rejected point does not end the profile: with x going 0, 1, 0.5, 2 the third point drops out
// and the segments 0 to 1 and 1 to 2 remain.
INSTANTIATE_TEST_SUITE_P(
    Profiles, TerrainBuilderCases,
    ::testing::Values(Case{"flat", {{0, 0}, {1, 0}, {2, 0}}, 1.0f, 2},
                      Case{"hill", {{0, 0}, {1, 2}, {2, -1}, {3, 0}}, 0.5f, 3},
                      Case{"x going back is skipped", {{0, 0}, {1, 0}, {0.5f, 1}, {2, 0}}, 1.0f, 2},
                      Case{"near-duplicate x is merged", {{0, 0}, {1, 0}, {1.001f, 5}, {2, 0}}, 1.0f, 2},
                      Case{"zero depth is raised", {{0, 0}, {1, 1}}, 0.0f, 1},
                      Case{"NaN point is skipped", {{0, 0}, {NAN, 1}, {1, 0}}, 1.0f, 1},
                      Case{"one point", {{0, 0}}, 1.0f, 0}, Case{"empty", {}, 1.0f, 0}));

TEST(TerrainBuilder, PiecesShareTheProfilePoints) {
    std::vector<glm::vec2> profile{{0, 0}, {1, 0.5f}, {2, 0.25f}};
    auto pieces = TerrainBuilder::build(profile, 1.0f);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].corners[3], profile[0]);
    EXPECT_EQ(pieces[0].corners[2], profile[1]);
    EXPECT_EQ(pieces[1].corners[3], profile[1]);
    EXPECT_EQ(pieces[1].corners[2], profile[2]);
}

}  // namespace
