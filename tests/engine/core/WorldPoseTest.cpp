// World poses and matrices are kept between changes: every change anywhere above an object, and
// every reparenting, must show in what the object reports next.
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

// The world pose and matrix made afresh from the local poses, the way the engine composes them.
SceneObject::Pose composed(const SceneObject& o) {
    if (!o.parent()) return {o.localPosition(), o.localRotation(), o.localScale()};
    const SceneObject::Pose p = composed(*o.parent());
    return {p.position + p.rotation * (p.scale * o.localPosition()), p.rotation * o.localRotation(),
            p.scale * o.localScale()};
}

glm::mat4 matrix(const SceneObject& o) {
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                        glm::scale(glm::mat4(1.0f), o.localScale());
    return o.parent() ? matrix(*o.parent()) * m : m;
}

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): bits wanted
}

void expectFresh(const SceneObject& o) {
    const SceneObject::Pose want = composed(o), got = o.worldPose();
    EXPECT_TRUE(sameBits(got.position, want.position));
    EXPECT_TRUE(sameBits(got.rotation, want.rotation));
    EXPECT_TRUE(sameBits(got.scale, want.scale));
    EXPECT_TRUE(sameBits(o.position(), want.position));
    EXPECT_TRUE(sameBits(o.rotation(), want.rotation));
    EXPECT_TRUE(sameBits(o.lossyScale(), want.scale));
    EXPECT_TRUE(sameBits(o.localToWorldMatrix(), matrix(o)));
}

struct Change {
    const char* what;
    std::function<void(SceneObject& root, SceneObject& mid, SceneObject& leaf, SceneObject& other)> apply;
};

class WorldPose : public ::testing::TestWithParam<Change> {
protected:
    Engine e;
};

TEST_P(WorldPose, AChangeAboveOrAtTheObjectShowsInItsNextPose) {
    World& w = e.world();
    auto* root = w.create("root");
    auto* mid = w.create("mid", root);
    auto* leaf = w.create("leaf", mid);
    auto* other = w.create("other");
    root->setLocalPosition({10, 2, 0});
    root->setLocalEulerAngles({0, 0, 30});
    mid->setLocalPosition({1, 0, 0});
    mid->setLocalScale({2, 2, 2});
    leaf->setLocalPosition({0, 1, 0});
    other->setLocalPosition({-5, 4, 1});
    other->setLocalEulerAngles({0, 0, -45});
    // Read once, so that every level keeps what it reported.
    expectFresh(*leaf);
    expectFresh(*mid);
    const SceneObject::Pose before = leaf->worldPose();

    GetParam().apply(*root, *mid, *leaf, *other);
    expectFresh(*leaf);
    expectFresh(*mid);
    expectFresh(*root);
    const SceneObject::Pose after = leaf->worldPose();
    EXPECT_TRUE(after.position != before.position || after.rotation != before.rotation)
        << "the leaf did not move or turn in the world";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPose,
    ::testing::Values(
        Change{"root_moved",
               [](auto& root, auto&, auto&, auto&) {
                   root.setLocalPosition({3, 3, 0});
               }},
        Change{"root_turned",
               [](auto& root, auto&, auto&, auto&) {
                   root.setLocalEulerAngles({0, 0, 75});
               }},
        Change{"mid_scaled",
               [](auto&, auto& mid, auto&, auto&) {
                   mid.setLocalScale({0.5f, 0.5f, 0.5f});
               }},
        Change{"mid_rotated", [](auto&, auto& mid, auto&, auto&) { mid.setLocalRotation(glm::quat(0, 0, 0, 1)); }},
        Change{"leaf_placed_in_the_world",
               [](auto&, auto&, auto& leaf, auto&) {
                   leaf.setPosition({7, -1, 2});
               }},
        Change{"leaf_turned_in_the_world",
               [](auto&, auto&, auto& leaf, auto&) {
                   leaf.setEulerAngles({0, 0, 10});
               }},
        Change{"mid_moved_under_another_parent",
               [](auto&, auto& mid, auto&, auto& other) { mid.setParent(&other, false); }},
        Change{"leaf_moved_to_the_roots", [](auto&, auto&, auto& leaf, auto&) { leaf.setParent(nullptr, false); }}),
    [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.what); });

TEST(WorldPoseKept, AnUnchangedObjectKeepsItsPoseWhileOthersMove) {
    Engine e;
    auto* a = e.world().create("a");
    auto* child = e.world().create("child", a);
    auto* b = e.world().create("b");
    a->setLocalPosition({1, 2, 3});
    child->setLocalPosition({0, 1, 0});
    const glm::vec3 at = child->position();
    for (int i = 0; i < 5; ++i) b->setLocalPosition({float(i), 0, 0});
    EXPECT_EQ(child->position(), at);
    expectFresh(*child);
    // A copy made by instantiate reports its own place, not the original's.
    auto* copy = e.world().instantiate(*a, {20, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->childCount(), 1u);
    EXPECT_NEAR(copy->child(0)->position().x, 20.0f, 1e-5f);
    expectFresh(*copy->child(0));
    EXPECT_EQ(child->position(), at);
}

}  // namespace

// The plane turn read alone is the z of the three Euler angles, to the bit, locally and in the world,
// for turns in the plane and out of it, either way round and about the wrap at 0 and 360.
TEST(EulerAngles, TheZAngleAloneIsTheZOfAllThree) {
    Engine e;
    SceneObject* o = e.world().create("o");
    SceneObject* child = e.world().create("child", o);
    child->setLocalEulerAngles({5, -10, 40});
    const glm::vec3 turns[] = {{0, 0, 0},      {0, 0, 30},      {0, 0, -45},   {0, 0, 359.99f}, {0, 0, 180},
                               {0, 0, 0.001f}, {10, 0, 25},     {0, 20, -70},  {35, -15, 200},  {89, 0, 12},
                               {0, 0, -0.0f},  {-170, 60, 300}, {0, 0, 720.5f}};
    for (const glm::vec3& t : turns) {
        SCOPED_TRACE(testing::Message() << t.x << ", " << t.y << ", " << t.z);
        o->setLocalEulerAngles(t);
        const float z = o->localEulerZ(), all = o->localEulerAngles().z;
        EXPECT_EQ(std::bit_cast<uint32_t>(z), std::bit_cast<uint32_t>(all)) << z << " against " << all;
        // And in the world, under a turned parent.
        const float wz = child->eulerZ(), wall = child->eulerAngles().z;
        EXPECT_EQ(std::bit_cast<uint32_t>(wz), std::bit_cast<uint32_t>(wall)) << wz << " against " << wall;
    }
    o->setLocalRotation(glm::quat(2.0f, 0.0f, 0.0f, 1.0f));  // not of unit length
    EXPECT_EQ(o->localEulerZ(), o->localEulerAngles().z);
}
