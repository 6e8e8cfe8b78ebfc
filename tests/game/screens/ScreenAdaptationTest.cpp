/*
 * Checks how objects are moved and scaled when the screen's aspect ratio differs from the design
 * ratio of 1.778. The fixture's start() sets the screen size, loads a small scene holding one
 * adjusted object, and runs a frame; the tests then read the object's transform. UIResolutionSet
 * supplies a static multiplier, the current ratio over the design ratio, both rounded to three
 * decimals. Later tests add an adjustToScreen object to the loaded scene and run further frames
 * before checking it.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "menu/UIResolutionSet.h"
#include "menu/adjustToScreen.h"

using namespace eng;

namespace {

/// A scene with an interface camera and one object, on a screen of the given size.
class ScreenAdaptation : public ::testing::Test {
protected:
    // The multiplier is static and outlives a test, so it is cleared here lest one test's value
    // reach the next.
    void SetUp() override { UIResolutionSet::Multiplier = 0; }
    void TearDown() override { Screen::setSize(1280, 720); }

    /// Builds the scene; `entry` (with its object filled in) is the one adjustment, applied at creation.
    void start(int w, int h, glm::vec3 pos, glm::vec3 scale, const ObjectCustom& entry, bool orthographic = true,
               bool withCamera = true) {
        // The size must be set before the scene loads, because the adjustment made at creation
        // depends on it.
        Screen::setSize(w, h);
        // Capturing by value copies even the entry passed by reference, so the builder doesn't
        // depend on the caller's temporaries.
        e.registerScene("S", [=, this] {
            auto& world = e.world();
            if (withCamera) {
                auto* cam = world.create("UICamera");
                cam->tag = "MainCamera";
                auto* c = cam->add<Camera>();
                c->orthographic = orthographic;
            }
            target = world.create("Target");
            target->setPosition(pos);
            target->setLocalScale(scale);
            auto* setter = world.create("Resolution")->add<UIResolutionSet>();
            // The captured entry is const inside the lambda, so a local copy is needed to fill in
            // the object.
            ObjectCustom one = entry;
            one.MainObject = target;
            setter->UIObjects.push_back(one);
        });
        ASSERT_TRUE(e.loadSceneNow("S"));
        e.frame(1.0 / 60);
    }

    Engine e;
    // Set by the scene builder, and replaced each time start() loads the scene again; read it only
    // after start().
    SceneObject* target = nullptr;
};

struct Case {
    const char* what;
    int w, h;
    glm::vec3 pos, scale;
    ObjectCustom entry;
    glm::vec3 wantPos, wantScale;
};

TEST_F(ScreenAdaptation, EntriesAdjustByTheRoundedAspectMultiplier) {
    using P = TransformProperty;
    using D = Direction;
    const glm::vec3 one{1, 1, 1};
    // 2340x1080 gives 2.167 / 1.778 = 1.2188, so x goes from 4 to 4.875; with w 1 the expected
    // 0.875 is that less the original 4. 1024x768 gives 1.333 / 1.778 = 0.7497, so 4 becomes
    // 2.999, which the tolerance accepts as 3.
    const Case cases[] = {
        {"position x, w 0", 2340, 1080, {4, 2, 3}, one, {{}, P::POSITION, D::X, 0}, {4.875f, 2, 3}, one},
        {"position x, w 1", 2340, 1080, {4, 2, 3}, one, {{}, P::POSITION, D::X, 1}, {0.875f, 2, 3}, one},
        {"scale xy, w 0", 2340, 1080, {4, 2, 3}, one, {{}, P::SCALE, D::XY, 0}, {4, 2, 3}, {1.2188f, 1.2188f, 1}},
        {"position xyz, w 0",
         2340,
         1080,
         {1, 1, 1},
         one,
         {{}, P::POSITION, D::XYZ, 0},
         {1.2188f, 1.2188f, 1.2188f},
         one},
        {"design ratio: nothing", 1920, 1080, {4, 2, 3}, one, {{}, P::POSITION, D::X, 0}, {4, 2, 3}, one},
        {"4:3 shrinks", 1024, 768, {4, 2, 3}, one, {{}, P::POSITION, D::X, 0}, {3.0f, 2, 3}, one},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.w, c.h, c.pos, c.scale, c.entry);
        const glm::vec3 p = target->position(), s = target->localScale();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], c.wantPos[i], 2e-3f) << "position " << i;
            EXPECT_NEAR(s[i], c.wantScale[i], 2e-3f) << "scale " << i;
        }
    }
}

TEST_F(ScreenAdaptation, RatiosRoundToThreeDecimalsAndTheMultiplierFollows) {
    start(2340, 1080, {0, 0, 0}, {1, 1, 1}, {});
    auto* set = e.world().findOfType<UIResolutionSet>();
    EXPECT_FLOAT_EQ(set->defaultAspectRatio, 1.778f);
    EXPECT_FLOAT_EQ(set->currentAspectRatio, 2.167f);
    // The quotient uses the rounded ratios, about 1.21879; the unrounded ones would give 1.21875,
    // which this comparison tells apart.
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 2.167f / 1.778f);
    EXPECT_FALSE(UIResolutionSet::isDefaultResolution);
    EXPECT_FLOAT_EQ(set->screenHeight, 10.0f);
    EXPECT_FLOAT_EQ(set->screenWidth, 10.0f * 2.167f);
    // Halves go to the even neighbour, in single precision.
    EXPECT_FLOAT_EQ(UIResolutionSet::round3(0.0625f), 0.062f);
    EXPECT_FLOAT_EQ(UIResolutionSet::round3(1.7777778f), 1.778f);
}

TEST_F(ScreenAdaptation, WithoutAnOrthographicCameraNothingMovesAndTheMultiplierStays) {
    // 0.5 is neither the 0 from SetUp nor the 1.2188 this screen would give, so any write to the
    // multiplier shows.
    UIResolutionSet::Multiplier = 0.5f;
    for (bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "perspective camera" : "no camera");
        start(2340, 1080, {4, 0, 0}, {1, 1, 1}, {}, /*orthographic=*/false, withCamera);
        EXPECT_FLOAT_EQ(target->position().x, 4.0f);
        EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 0.5f);
    }
}

TEST_F(ScreenAdaptation, AdjustToScreenMovesOnlyXUnlessItScales) {
    struct Flags {
        bool shouldScale, scalexy;
        glm::vec3 wantScale;
    };
    const float m = 2.167f / 1.778f;
    // Each flag is tried alone: ShouldScale stretches x only, from 2 to about 2.438, while scalexy
    // also takes y from 3 to about 3.656, even with ShouldScale off.
    for (const Flags f :
         {Flags{false, false, {2, 3, 4}}, Flags{true, false, {2 * m, 3, 4}}, Flags{false, true, {2 * m, 3 * m, 4}}}) {
        start(2340, 1080, {0, 0, 0}, {1, 1, 1}, {});
        auto* o = e.world().create("Stretched");
        o->setPosition({4, 5, 6});
        o->setLocalScale({2, 3, 4});
        auto* a = o->add<adjustToScreen>();
        // The flags are set before the frame below, so that the adjustment it makes already sees
        // them.
        a->ShouldScale = f.shouldScale;
        a->scalexy = f.scalexy;
        e.frame(1.0 / 60);
        EXPECT_NEAR(o->position().x, 4 * m, 1e-4f);
        EXPECT_FLOAT_EQ(o->position().y, 5);
        EXPECT_FLOAT_EQ(o->position().z, 6);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(o->localScale()[i], f.wantScale[i], 1e-4f) << i;
    }
}

TEST_F(ScreenAdaptation, AChangeOfScreenShapeAdjustsAgainFromTheDesignValues) {
    // 1280x720 rounds to 1.778, a multiplier of exactly 1, so the object starts at its design
    // position.
    start(1280, 720, {4, 2, 0}, {1, 1, 1}, {{}, TransformProperty::POSITION, Direction::X, 0});
    auto* o = e.world().create("Stretched");
    o->setPosition({3, 0, 0});
    o->add<adjustToScreen>();
    e.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(target->position().x, 4.0f);
    // If the adjusted value were taken as the new base, the second wide pass would turn 4.875 into
    // about 5.94; going round twice exposes that.
    for (int round = 0; round < 2; ++round) {
        Screen::setSize(2340, 1080);
        e.frame(1.0 / 60);
        EXPECT_NEAR(target->position().x, 4.875f, 2e-3f) << "as a fresh start on the wide screen";
        EXPECT_NEAR(o->position().x, 3 * 2.167f / 1.778f, 2e-3f);
        Screen::setSize(1280, 720);
        e.frame(1.0 / 60);
        EXPECT_FLOAT_EQ(target->position().x, 4.0f) << "back to the design value, never compounded";
        EXPECT_FLOAT_EQ(o->position().x, 3.0f);
    }
}

}  // namespace
