/*
 * Checks that rays find the right 3D collider, cast either from a screen point through a camera or
 * straight from an eng::Ray. The fixture owns an engine and builds cameras and box buttons whose
 * known size gives the expected distances. Several tests change a collider, its parent or its
 * layer between casts of one ray and expect the next cast to show it. The last test does without
 * the fixture and builds an engine per screen size. Screen size and the mesh bounds provider are
 * set through static calls and outlive a test, so the tests that change them set them back at
 * their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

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
    // Declared before `world`, which is bound to this engine's world: members are initialised in
    // order of declaration. GoogleTest builds a new fixture for each test, so no object carries
    // over from one to the next.
    eng::Engine engine;
    eng::World& world = engine.world();

    void SetUp() override { eng::Screen::setSize(1280, 720); }

    // Stands 10 units in front of the z = 0 plane at x = 100, unturned, so it looks along +z. With
    // size 5 on the 1280x720 screen the orthographic view spans 5 up and down and about 8.9 to
    // each side, enough for buttons from x = 96 to 104.
    eng::Camera* camera(bool orthographic) {
        auto* o = world.create("UICamera");
        o->setPosition({100, 0, -10});
        auto* c = o->add<eng::Camera>();
        c->orthographic = orthographic;
        c->orthographicSize = 5;
        return c;
    }

    // The size of 2 x 2 x 0.2 under a scale of 0.8 x 0.8 x 1 gives half extents of 0.8, 0.8 and
    // 0.1. The distances below rest on this: a button at z = 0 has its near face at z = -0.1,
    // which is 4.9 from a ray starting at z = -5. `turn` is in degrees about z and leaves the
    // depth alone.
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
            // Aims off the centre but well inside the 0.8 half width, also for the button turned
            // by 30 degrees, so a mirrored or shifted screen mapping has a chance to show.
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
        // The second pass puts buttons of the same names in the same places, so those of the first
        // must be gone at once or a hit could come from a leftover.
        for (auto* b : buttons) world.destroyImmediate(b);
        world.destroyImmediate(&cam->object());
    }
}

TEST_F(ControlsScene, NearestEnabledColliderOnAnAllowedLayerWins) {
    // Both buttons lie on the camera's axis line, one 5 behind the other, so a single screen point
    // covers both and only distance, state and layer decide the answer.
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
    // Enabled again so that the layer set next is the only thing that can take the front button
    // out of the cast.
    front->get<eng::BoxCollider3D>()->setEnabled(true);
    front->layer = eng::Physics3D::kIgnoreRaycastLayer;
    EXPECT_EQ(cast(), "Back");
    EXPECT_EQ(cast(eng::Physics3D::kDefaultRaycastMask & ~1u), "none");  // both now off the mask
    back->setActive(false);
    // A mask with all bits set lets in the ignored layer too: that layer is left out by the
    // default mask, not barred from rays altogether.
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
    // The distance is measured in world units, not in multiples of the direction: with a direction
    // of length 2 the near face is still 4.9 away, not 2.45.
    eng::Ray toward{{0, 0, -5}, {0, 0, 2}};  // need not be unit
    auto hit = eng::Physics3D::raycast(toward);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.9f, 1e-4f);
    // The limit of 4 ends short of the face at 4.9.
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
    // The box stands at x = 3 under the holder, so moving the holder to -3 brings it back to x =
    // 0. The box's own local position is not touched, so the cast must take the parent's move into
    // account.
    holder->setPosition({-3, 0, 0});
    ASSERT_TRUE(eng::Physics3D::raycast(ray)) << "brought back by its new parent";
    // The half depth shrinks from 0.1 to 0.01, which moves the near face from 4.9 to 4.99 away.
    holder->setLocalScale({1, 1, 0.1f});
    auto thin = eng::Physics3D::raycast(ray);
    ASSERT_TRUE(thin);
    EXPECT_NEAR(thin->distance, 5.0f - 0.01f, 1e-4f) << "the near face of the flattened box";
    holder->setLocalScale({0, 1, 1});
    EXPECT_FALSE(eng::Physics3D::raycast(ray)) << "a box squashed flat is not hit";
    holder->setLocalScale({1, 1, 1});
    // A quarter turn about y points the box's x axis along the ray, so the half width of 0.8 takes
    // the place of the half depth of 0.1.
    box->setLocalEulerAngles({0, 90, 0});
    auto turned = eng::Physics3D::raycast(ray);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 5.0f - 0.8f, 1e-4f) << "turned, the box's width faces the ray";
}

TEST_F(ControlsScene, ACopyOfAnActiveColliderIsHitToo) {
    auto* box = button("Box", {0, 0, 0});
    auto* copy = world.instantiate(*box, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    // The original spans only -0.8 to 0.8 in x, so at x = 5 nothing but the copy can be hit.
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
    // A width of 8 reaches from -4 to 4 and takes in the ray at x = 3. The explicit size of 2 set
    // further down reaches only to 1, so the ray then misses.
    eng::MeshCollider3D::setBoundsProvider([](const eng::SceneObject& s) -> std::optional<eng::LocalBounds> {
        if (s.name == "Ramp") return eng::LocalBounds{{0, 0, 0}, {8, 1, 1}};
        return std::nullopt;
    });
    EXPECT_TRUE(eng::Physics3D::raycast(ray));
    m->size = {2, 2, 2};  // explicit bounds win
    EXPECT_FALSE(eng::Physics3D::raycast(ray));
    // The provider serves every mesh collider, not just this one, and would stay set for later
    // tests. The checks above are EXPECTs, which do not leave the test early, so this line is
    // reached even when one fails.
    eng::MeshCollider3D::setBoundsProvider({});
}

// The same ray asked again, as a held touch is every step, after one change to the colliders: each
// change is seen at once, with the answer a first cast would give.
TEST_F(ControlsScene, ARayAskedAgainSeesEveryChangeOfTheCollidersAtOnce) {
    // What a case may change. `holder` is the parent of `box`, so a case can also move, scale or
    // switch off the box through it; `other` stands 5 further along the ray and is the next answer
    // once the box is out of the way, at 9.9.
    struct Parts {
        eng::SceneObject *holder, *box, *other;
    };
    // One change and the answer expected after it. Distances run from the ray's start at z = -5 to
    // the near face: a box moved to z = -1 has its face at -1.1, so 3.9.
    struct Case {
        const char* name;
        std::function<void(Parts&)> change;
        const char* hit;  // "none" for no hit
        float distance;
    };
    const Case cases[] = {
        {"nothing changed", [](Parts&) {}, "Box", 4.9f},
        {"moved away",
         [](Parts& p) {
             p.box->setPosition({3, 0, 0});
         },
         "Other", 9.9f},
        {"its parent moved",
         [](Parts& p) {
             p.holder->setPosition({0, 3, 0});
         },
         "Other", 9.9f},
        {"moved nearer",
         [](Parts& p) {
             p.box->setLocalPosition({0, 0, -1});
         },
         "Box", 3.9f},
        {"turned",
         [](Parts& p) {
             p.box->setLocalEulerAngles({0, 90, 0});
         },
         "Box", 4.2f},
        {"flattened by its parent",
         [](Parts& p) {
             p.holder->setLocalScale({1, 1, 0.1f});
         },
         "Box", 4.99f},
        {"box grown",
         [](Parts& p) {
             // The size is scaled by the object, whose z scale is 1: a depth of 2 puts the face at
             // z = -1, so 4.0 away.
             p.box->get<eng::BoxCollider3D>()->size = {2, 2, 2};
         },
         "Box", 4.0f},
        {"box moved off the ray",
         [](Parts& p) {
             // The centre is in the object's own space, so 5 becomes 4 under the 0.8 scale and the
             // box spans 3.2 to 4.8, clear of the ray.
             p.box->get<eng::BoxCollider3D>()->centre = {5, 0, 0};
         },
         "Other", 9.9f},
        {"layer ignored by rays", [](Parts& p) { p.box->layer = eng::Physics3D::kIgnoreRaycastLayer; }, "Other", 9.9f},
        {"disabled", [](Parts& p) { p.box->get<eng::BoxCollider3D>()->setEnabled(false); }, "Other", 9.9f},
        {"deactivated", [](Parts& p) { p.holder->setActive(false); }, "Other", 9.9f},
        {"destroyed", [this](Parts& p) { world.destroyImmediate(p.box); }, "Other", 9.9f},
        {"a nearer box added",
         [this](Parts&) {
             button("Near", {0, 0, -2});
         },
         "Near", 2.9f},
        {"the far box brought nearest",
         [](Parts& p) {
             p.other->setPosition({0, 0, -3});
         },
         "Other", 1.9f},
    };
    const eng::Ray ray{{0, 0, -5}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parts p{world.create("Holder"), button("Box", {0, 0, 0}), button("Other", {0, 0, 5})};
        p.box->setParent(p.holder);
        // Cast twice with nothing changed, so that the cast after the change repeats a ray already
        // answered, and an answer kept from before would show.
        for (int k = 0; k < 2; ++k) {
            auto before = eng::Physics3D::raycast(ray);
            ASSERT_TRUE(before);
            ASSERT_EQ(before->object->name, "Box");
        }
        c.change(p);
        auto after = eng::Physics3D::raycast(ray);
        EXPECT_EQ(after ? after->object->name : std::string("none"), c.hit);
        if (after) {
            EXPECT_NEAR(after->distance, c.distance, 1e-4f);
        }
        // Pointers are gathered first because destroying a root changes the list being walked.
        // Going by the roots rather than by `p` also catches the extra "Near" box and avoids
        // `p.box`, which the "destroyed" case leaves dangling.
        std::vector<eng::SceneObject*> roots;
        for (const auto& r : world.roots()) roots.push_back(r.get());
        for (auto* r : roots) world.destroyImmediate(r);
    }
}

TEST_F(ControlsScene, ARayAskedAgainSeesTheDrawnBoundsOfAMeshNow) {
    auto* o = world.create("Ramp");
    o->add<eng::MeshCollider3D>();
    float width = 8;
    // Captured by reference, so the test can change the drawn bounds without touching the collider
    // or its object. The half width goes from 4 to 1 and back while the ray stays at x = 3.
    eng::MeshCollider3D::setBoundsProvider([&width](const eng::SceneObject&) -> std::optional<eng::LocalBounds> {
        return eng::LocalBounds{{0, 0, 0}, {width, 1, 1}};
    });
    const eng::Ray ray{{3, 0, -5}, {0, 0, 1}};
    EXPECT_TRUE(eng::Physics3D::raycast(ray));
    EXPECT_TRUE(eng::Physics3D::raycast(ray));
    width = 2;  // the drawing shrank: nothing else changed
    EXPECT_FALSE(eng::Physics3D::raycast(ray));
    width = 8;
    EXPECT_TRUE(eng::Physics3D::raycast(ray));
    // The provider refers to the local `width`, so it must not outlive this test.
    eng::MeshCollider3D::setBoundsProvider({});
}

}  // namespace

namespace {

// A camera that keeps the width of 16:9 on a narrower screen: drawing, world points and touch rays all
// see the taller view, and a screen as wide as 16:9 or wider keeps the height it was given.
TEST(KeptWidthCamera, ANarrowScreenSeesTheWidthOf16By9AndItsTouchesHitWhatIsDrawn) {
    struct Case {
        int w, h;
        float halfWidth, halfHeight;  // orthographic size 5: what the view spans around its centre
    };
    // Half the width that size 5 shows at 16:9, about 8.89. On 800x1000 keeping it takes a half
    // height of 8.89 * 1000 / 800 = 11.11; on 2400x800 the height stays 5 and the half width is 5
    // * 3 = 15.
    const float design = 5.0f * 16.0f / 9.0f;
    for (Case c : {Case{800, 1000, design, design * 1000.0f / 800.0f}, Case{1280, 720, design, 5.0f},
                   Case{2400, 800, 15.0f, 5.0f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Engine engine;
        eng::Screen::setSize(c.w, c.h);
        auto* o = engine.world().create("Cam");
        auto* cam = o->add<eng::Camera>();
        cam->orthographic = true;
        cam->keepWidthBelowAspect = 16.0f / 9.0f;
        // The right end of screen row 0, which maps to positive y in the world: rows count down
        // from the top. The camera stands at the origin, so the corner's x and y are the half
        // width and half height themselves.
        const glm::vec3 corner = cam->screenToWorldPoint({float(c.w), 0, 1});
        EXPECT_NEAR(corner.x, c.halfWidth, 1e-3f);
        EXPECT_NEAR(corner.y, c.halfHeight, 1e-3f);
        // A box drawn near the right edge is hit by a touch on it.
        auto* box = engine.world().create("Edge");
        box->setPosition({c.halfWidth - 1.0f, 0, 5});
        box->add<eng::BoxCollider3D>()->size = {1, 1, 1};
        const glm::vec3 s = cam->worldToScreenPoint(box->position());
        // The box centre is 1 unit inside the right edge of a view 2 * halfWidth wide, so it lies
        // 0.5 / halfWidth of the screen from that edge. At 1280x720 this gives 1280 * (1 -
        // 0.05625) = 1208.
        EXPECT_NEAR(s.x, float(c.w) * (1.0f - 0.5f / c.halfWidth), 0.5f);
        auto hit = eng::Physics3D::raycastFromCamera(*cam, {s.x, s.y});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, box);
        // Perspective: the vertical view grows by the same factor.
        cam->orthographic = false;
        const float t = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        // Dividing by the size of 5 gives the growth factor: about 2.22 on 800x1000 and 1 on the
        // other two screens.
        EXPECT_NEAR(cam->shownTanHalfFov(), t * c.halfHeight / 5.0f, 1e-4f);
    }
    // The size belongs to eng::Screen and not to the engine destroyed with each pass, so it is set
    // back for tests that run later.
    eng::Screen::setSize(1280, 720);
}

}  // namespace
