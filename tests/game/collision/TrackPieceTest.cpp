#include <gtest/gtest.h>

#include "bike/CollisionConverter.h"
#include "engine/core/Camera.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "game/RaceFixture.h"

using namespace eng;

namespace {

struct Piece {
    int level;
    const char* name;  // the theme's piece
};

class TrackPiece : public ::testing::TestWithParam<Piece> {};

// Each theme's piece stops what rides into it while in 2D, and lets it through once switched to 3D,
// when a ray from the race camera hits its mesh instead.
TEST_P(TrackPiece, BlocksIn2DAndLetsThroughIn3DWhereCameraRaysHitItsMesh) {
    const Piece p = GetParam();
    test::GameRun run;
    run.race(test::Mode::twoPlayers, p.level);
    run.d().frames(3);
    auto& world = run.engine().world();
    auto* piece = world.find(p.name);
    ASSERT_NE(piece, nullptr) << p.name;
    auto* converter = piece->get<CollisionConverter>();
    ASSERT_NE(converter, nullptr);
    ASSERT_FALSE(converter->PCollisers.empty());
    // The first solid mesh and the 2D collider it carries on its single child.
    auto* holder = &converter->PCollisers[0]->object();
    auto* mesh = holder->parent();

    // What a bike's ground probe sees coming down onto the solid mesh from above.
    auto* physics = Physics2D::current();
    const glm::vec3 at = holder->position();
    const glm::vec2 above{at.x, at.y + 10.0f};
    auto before = physics->raycast(above, {0, -1}, 20);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(&before->collider->object(), holder) << "2D: the piece is in the way";

    auto* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    auto castAtMesh = [&] {
        const glm::vec3 s = cam->worldToScreenPoint(holder->position());
        return Physics3D::raycastFromCamera(*cam, {s.x, s.y});
    };
    auto hit3dBefore = castAtMesh();
    EXPECT_FALSE(hit3dBefore && hit3dBefore->object.get() && hit3dBefore->object->parent() == piece)
        << "2D: its mesh colliders are off";

    std::string err;
    ASSERT_TRUE(run.d().call(std::string(p.name) + "@CollisionConverter.ConvertCollisionTo3D", {}, err)) << err;
    run.d().frames(2);
    auto after = physics->raycast(above, {0, -1}, 20);
    ASSERT_TRUE(after.has_value()) << "the ground is still there";
    EXPECT_LT(after->point.y, before->point.y - 0.3f) << "3D: the probe passes the piece and finds the ground";
    auto hit3d = castAtMesh();
    ASSERT_TRUE(hit3d.has_value());
    EXPECT_EQ(hit3d->object.get(), mesh) << "3D: the camera ray hits the mesh";
}

INSTANTIATE_TEST_SUITE_P(Themes, TrackPiece,
                         ::testing::Values(Piece{1, "RockArch"}, Piece{6, "FallenLog"}, Piece{11, "WoodBridge"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
