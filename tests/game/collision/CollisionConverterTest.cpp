/*
 * Checks a component that switches a track piece between 2D and 3D collision, on a small piece
 * built for the purpose. SetUp loads a scene whose builder makes the piece, then runs a frame so
 * that the component has gathered its colliders before a test looks. The tests read its public
 * lists and mode text, and the second one calls the conversions in both directions. The switch is
 * partly one way: the piece loses its rigid body in 3D and does not get it back.
 */
#include <gtest/gtest.h>

#include "bike/CollisionConverter.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/PolygonRenderer.h"

using namespace eng;

namespace {

/// A piece with a body and three children: a mesh with its 2D collider below it, a mesh without any
/// child, and a child that draws no mesh (with a collider below it, which is not collected).
class CollisionSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        e.registerScene("S", [this] {
            auto& w = e.world();
            piece = w.create("Piece");
            piece->add<RigidBody2D>()->bodyType = BodyType2D::Kinematic;
            // Returns the object so that the caller can hang a collider below it: Deck gets a
            // child and Rail stays bare, the two cases the converter has to tell apart.
            auto mesh = [&](const char* name) {
                auto* m = w.create(name, piece);
                m->add<PolygonRenderer>()->points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
                return m;
            };
            flat = w.create("Collider", mesh("Deck"))->add<BoxCollider2D>();
            bare = mesh("Rail");
            auto* other = w.create("Sign", piece);
            w.create("SignCollider", other)->add<BoxCollider2D>();
            converter = piece->add<CollisionConverter>();
        });
        ASSERT_TRUE(e.loadSceneNow("S"));
        e.frame(1.0 / 60);
    }

    Engine e;
    SceneObject* piece = nullptr;
    SceneObject* bare = nullptr;
    BoxCollider2D* flat = nullptr;
    CollisionConverter* converter = nullptr;
};

TEST_F(CollisionSwitch, CollectsEveryMeshAndTheSingleGrandchildColliders) {
    EXPECT_EQ(converter->_in, "2D");
    // Deck and Rail count; Sign has no mesh, so the collider below it is missing from PCollisers
    // too.
    ASSERT_EQ(converter->MColliders.size(), 2u);
    ASSERT_EQ(converter->PCollisers.size(), 1u);
    EXPECT_EQ(converter->PCollisers[0].get(), flat);
    EXPECT_NE(bare->get<MeshCollider3D>(), nullptr) << "a mesh without a child collider still gets one";
    EXPECT_TRUE(flat->object().activeSelf());
    EXPECT_TRUE(converter->MColliders[0]->enabled()) << "starting in 2D changes nothing";
}

TEST_F(CollisionSwitch, ToThreeDimensionsOnceAndBack) {
    converter->ConvertCollisionTo3D();
    // The second call must do no harm, although the first has already switched the piece over.
    converter->ConvertCollisionTo3D();
    e.frame(1.0 / 60);
    EXPECT_EQ(converter->_in, "3D");
    EXPECT_EQ(piece->get<RigidBody2D>(), nullptr);
    EXPECT_FALSE(flat->object().activeSelf());
    for (auto& m : converter->MColliders) EXPECT_TRUE(m->enabled());

    converter->ConvertCollisionTo2D();
    e.frame(1.0 / 60);
    EXPECT_EQ(converter->_in, "2D");
    EXPECT_TRUE(flat->object().activeSelf());
    for (auto& m : converter->MColliders) EXPECT_FALSE(m->enabled());
    EXPECT_EQ(piece->get<RigidBody2D>(), nullptr) << "the body does not come back";
}

}  // namespace
