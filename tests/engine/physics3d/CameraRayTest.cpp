#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Physics3D.h"

namespace {

// The four on-screen buttons of the race, in a row in front of a controls camera.
class ControlsScene : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::World& world = engine.world();

    void SetUp() override { eng::Screen::setSize(1280, 720); }

    eng::Camera* camera(bool orthographic) {
        auto* o = world.create("UICamera");
        o->setPosition({100, 0, -10});
        auto* c = o->add<eng::Camera>();
        c->orthographic = orthographic;
        c->orthographicSize = 5;
        return c;
    }

    eng::SceneObject* button(const std::string& name, glm::vec3 at, float turn = 0) {
        auto* o = world.create(name);
        o->setPosition(at);
        o->setEulerAngles({0, 0, turn});
        o->setLocalScale({0.8f, 0.8f, 1.0f});
        o->add<eng::BoxCollider3D>()->size = {2, 2, 0.2f};
        return o;
    }
};

TEST_F(ControlsScene, ATouchThroughEitherCameraHitsTheNamedBox) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        auto* cam = camera(ortho);
        std::vector<eng::SceneObject*> buttons{button("BackwardInput", {96, -3, 0}),
                                               button("ForwardInput", {99, -3, 0}, 30),
                                               button("LeftLean", {101, -3, 0}), button("RightLean", {104, -3, 0})};
        for (auto* b : buttons) {
            const glm::vec3 s = cam->worldToScreenPoint(b->position() + glm::vec3(0.3f, 0.2f, 0));
            auto hit = eng::Physics3D::raycastFromCamera(*cam, {s.x, s.y});
            ASSERT_TRUE(hit) << b->name;
            EXPECT_EQ(hit->object->name, b->name);
            EXPECT_NEAR(hit->point.z, -0.1f, 1e-3f);  // the box's near face
            EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
        }
        // Between the buttons and above them: nothing.
        const glm::vec3 gap = cam->worldToScreenPoint({100, 3, 0});
        EXPECT_FALSE(eng::Physics3D::raycastFromCamera(*cam, {gap.x, gap.y}));
        for (auto* b : buttons) world.destroyImmediate(b);
        world.destroyImmediate(&cam->object());
    }
}

TEST_F(ControlsScene, NearestEnabledColliderOnAnAllowedLayerWins) {
    auto* cam = camera(true);
    auto* back = button("Back", {100, 0, 5});
    auto* front = button("Front", {100, 0, 0});
    const glm::vec3 s = cam->worldToScreenPoint({100, 0, 0});
    auto cast = [&](unsigned mask = eng::Physics3D::kDefaultRaycastMask) {
        auto h = eng::Physics3D::raycastFromCamera(*cam, {s.x, s.y}, mask);
        return h ? h->object->name : std::string("none");
    };
    EXPECT_EQ(cast(), "Front");
    front->get<eng::BoxCollider3D>()->setEnabled(false);
    EXPECT_EQ(cast(), "Back");
    front->get<eng::BoxCollider3D>()->setEnabled(true);
    front->layer = eng::Physics3D::kIgnoreRaycastLayer;
    EXPECT_EQ(cast(), "Back");
    EXPECT_EQ(cast(eng::Physics3D::kDefaultRaycastMask & ~1u), "none");  // both now off the mask
    back->setActive(false);
    EXPECT_EQ(cast(0xffffffffu), "Front");
    world.destroyImmediate(front);
    EXPECT_EQ(cast(0xffffffffu), "none");
}

TEST_F(ControlsScene, RaysFromInsideOrBehindDoNotHit) {
    button("Box", {0, 0, 0});
    eng::Ray inside{{0, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(eng::Physics3D::raycast(inside));
    eng::Ray away{{0, 0, -5}, {0, 0, -1}};
    EXPECT_FALSE(eng::Physics3D::raycast(away));
    eng::Ray toward{{0, 0, -5}, {0, 0, 2}};  // need not be unit
    auto hit = eng::Physics3D::raycast(toward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.9f, 1e-4f);
    EXPECT_FALSE(eng::Physics3D::raycast(toward, 4.0f));
}

TEST_F(ControlsScene, ABoxMovedTurnedOrScaledBetweenCastsIsHitWhereItIsNow) {
    auto* box = button("Box", {0, 0, 0});
    auto* holder = world.create("Holder");
    const eng::Ray ray{{0, 0, -5}, {0, 0, 1}};
    ASSERT_TRUE(eng::Physics3D::raycast(ray));
    box->setPosition({3, 0, 0});
    EXPECT_FALSE(eng::Physics3D::raycast(ray)) << "moved away from the ray";
    box->setParent(holder);
    holder->setPosition({-3, 0, 0});
    ASSERT_TRUE(eng::Physics3D::raycast(ray)) << "brought back by its new parent";
    holder->setLocalScale({1, 1, 0.1f});
    auto thin = eng::Physics3D::raycast(ray);
    ASSERT_TRUE(thin);
    EXPECT_NEAR(thin->distance, 5.0f - 0.01f, 1e-4f) << "the near face of the flattened box";
    holder->setLocalScale({0, 1, 1});
    EXPECT_FALSE(eng::Physics3D::raycast(ray)) << "a box squashed flat is not hit";
    holder->setLocalScale({1, 1, 1});
    box->setLocalEulerAngles({0, 90, 0});
    auto turned = eng::Physics3D::raycast(ray);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 5.0f - 0.8f, 1e-4f) << "turned, the box's width faces the ray";
}

TEST_F(ControlsScene, ACopyOfAnActiveColliderIsHitToo) {
    auto* box = button("Box", {0, 0, 0});
    auto* copy = world.instantiate(*box, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    auto hit = eng::Physics3D::raycast(eng::Ray{{5, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), copy);
}

TEST_F(ControlsScene, MeshCollidersUseExplicitOrDrawnBounds) {
    auto* o = world.create("Ramp");
    o->setPosition({0, 0, 0});
    auto* m = o->add<eng::MeshCollider3D>();
    eng::Ray ray{{3, 0, -5}, {0, 0, 1}};
    EXPECT_FALSE(eng::Physics3D::raycast(ray));  // no bounds from anywhere yet
    eng::MeshCollider3D::setBoundsProvider([](const eng::SceneObject& s) -> std::optional<eng::LocalBounds> {
        if (s.name == "Ramp") return eng::LocalBounds{{0, 0, 0}, {8, 1, 1}};
        return std::nullopt;
    });
    EXPECT_TRUE(eng::Physics3D::raycast(ray));
    m->size = {2, 2, 2};  // explicit bounds win
    EXPECT_FALSE(eng::Physics3D::raycast(ray));
    eng::MeshCollider3D::setBoundsProvider({});
}

}  // namespace
