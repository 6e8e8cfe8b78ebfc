/*
 * Checks how keys and held fingers become throttle and lean values, how the on-screen buttons show
 * a press, and how control sets, rider poses and wheel contacts are tracked. The race tests play
 * through FlowRun: input goes down or up, frames are stepped, and the bike's fields or a button's
 * scale are compared after an exact number of steps. The other tests build a bare engine with just
 * the objects they need. Those write static state (the joystick switch, the current bike, the
 * contact flags) that outlives the engine, so they put it back when they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "FlowRun.h"
#include "bike/CharController.h"
#include "bike/CollisionTester2D.h"
#include "bike/JoyStickTest.h"
#include "engine/anim/Animator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/TerrainCollider2D.h"
#include "engine/tween/Tweens.h"

namespace {

using test::FlowRun;
using test::Mode;

// One key and the bike field it drives. The member pointer lets a single loop check both axes, and
// the sign of `full` gives the direction.
struct KeyCase {
    const char* key;
    float DirtBikeController::*field;
    float full;  // the value after ten steps
};

// Each step adds a tenth of the full value, so step 3 of LeftArrow reads -0.3 and step 10 reads
// -1.
TEST(Controls, ArrowsAndWasdRampLikeAFingerOnTheirButtonAndResetWhenLetGo) {
    const KeyCase cases[] = {
        {"RightArrow", &DirtBikeController::_vertical, 1},  {"D", &DirtBikeController::_vertical, 1},
        {"LeftArrow", &DirtBikeController::_vertical, -1},  {"A", &DirtBikeController::_vertical, -1},
        {"UpArrow", &DirtBikeController::_horizontal, -1},  {"W", &DirtBikeController::_horizontal, -1},
        {"DownArrow", &DirtBikeController::_horizontal, 1}, {"S", &DirtBikeController::_horizontal, 1},
    };
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(2);
    f.start();
    auto& bike = f.player();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        f.keyDown(c.key);
        for (int k = 1; k <= 9; ++k) {
            f.step();
            ASSERT_NEAR(bike.*c.field, 0.1f * c.full * float(k), 1e-5) << "step " << k;
        }
        f.step();
        // Exact, unlike the nine steps before: the ramp has to end on the full value itself, and
        // the three further steps must not carry it past.
        EXPECT_EQ(bike.*c.field, c.full);
        f.steps(3);
        EXPECT_EQ(bike.*c.field, c.full);
        f.keyUp(c.key);
        f.step();
        // Both axes are checked whichever key was held, so the next case starts from zero and a
        // key that also moved the other axis would show up.
        EXPECT_EQ(bike._vertical, 0.0f);
        EXPECT_EQ(bike._horizontal, 0.0f);
    }
    // A key and a finger on the same button ramp twice as fast; a held key keeps the value while the
    // finger lifts, as a second finger would.
    f.keyDown("RightArrow");
    f.hold("ForwardInput");
    f.steps(3);
    // Two sources at 0.1 each for three steps give 0.6. The step in which the finger lifts still
    // adds 0.2, giving 0.8, and after that the key alone adds 0.1.
    EXPECT_NEAR(bike._vertical, 0.6f, 1e-5);
    f.release("ForwardInput");
    f.steps(1);  // the lifting finger still counts in the frame it ends
    EXPECT_NEAR(bike._vertical, 0.8f, 1e-5);
    f.steps(1);
    EXPECT_NEAR(bike._vertical, 0.9f, 1e-5);
}

// A finger held on the throttle stays where it went down. Whatever takes the button from under it
// (moved, turned off, its box shifted, or the controls camera zoomed out) lets the throttle go at the
// next step, and putting the button back under the finger takes it up again from zero.
TEST(Controls, AHeldFingerLetsGoWhenItsButtonIsNoLongerUnderItAndTakesItAgainWhenItIsBack) {
    // One way of losing the button and its exact undo. All cases share one button, one camera and
    // one unbroken hold, so a `giveBack` that restored less than `take` changed would spoil the
    // cases after it.
    struct Case {
        const char* name;
        std::function<void(eng::SceneObject&, eng::Camera&)> take, giveBack;  // the button, the camera
    };
    auto box = [](eng::SceneObject& b) { return b.get<eng::BoxCollider3D>(); };
    const Case cases[] = {
        {"moved away",
         [](eng::SceneObject& b, eng::Camera&) { b.setLocalPosition(b.localPosition() + glm::vec3(0, 4, 0)); },
         [](eng::SceneObject& b, eng::Camera&) { b.setLocalPosition(b.localPosition() - glm::vec3(0, 4, 0)); }},
        {"its box disabled", [box](eng::SceneObject& b, eng::Camera&) { box(b)->setEnabled(false); },
         [box](eng::SceneObject& b, eng::Camera&) { box(b)->setEnabled(true); }},
        {"hidden", [](eng::SceneObject& b, eng::Camera&) { b.setActive(false); },
         [](eng::SceneObject& b, eng::Camera&) { b.setActive(true); }},
        {"its box shifted off the finger",
         [box](eng::SceneObject& b, eng::Camera&) {
             // Only the collider moves here; the button object stays where it is, so this tells a
             // hit on the box from a hit on the object's position.
             box(b)->centre = {0, 4, 0};
         },
         [box](eng::SceneObject& b, eng::Camera&) {
             // Writes a fixed centre instead of undoing an offset, so it relies on the box being
             // centred on its object to begin with.
             box(b)->centre = {0, 0, 0};
         }},
        {"the camera zoomed out", [](eng::SceneObject&, eng::Camera& c) { c.orthographicSize = 50; },
         [](eng::SceneObject&, eng::Camera& c) { c.orthographicSize = 5; }},
    };
    FlowRun f;
    f.startedRace(5);
    auto& bike = f.player();
    std::string err;
    eng::SceneObject* button = f.run.d().find("ForwardInput", err);
    ASSERT_NE(button, nullptr) << err;
    ASSERT_TRUE(bike.UICamera);
    eng::Camera& camera = *bike.UICamera;
    f.hold("ForwardInput");
    // Two steps more than the ten a full ramp takes, so the first case begins with the throttle at
    // its limit.
    f.steps(12);
    ASSERT_EQ(bike._vertical, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.take(*button, camera);
        f.step();
        EXPECT_EQ(bike._vertical, 0.0f);
        // A second step without the button shows that the value stays at zero and does not start
        // to ramp again.
        f.step();
        EXPECT_EQ(bike._vertical, 0.0f);
        c.giveBack(*button, camera);
        f.step();
        // 0.1 means a fresh ramp; a throttle that had merely been paused would come back at 1.
        EXPECT_NEAR(bike._vertical, 0.1f, 1e-5);
        // Brings the value back to its limit (0.1 plus ten steps, capped at 1), which is where the
        // next case expects it.
        f.steps(10);
        EXPECT_EQ(bike._vertical, 1.0f);
    }
    f.release("ForwardInput");
}

// A button and its x and y scale while held. At rest the scale is 0.8, so 1.0 is growth and 0.6 is
// shrinkage.
struct FeedbackCase {
    const char* button;
    float pressed;
};

TEST(Controls, ThePedalsGrowAndTheLeanButtonsShrinkWhileHeld) {
    const FeedbackCase cases[] = {
        {"ForwardInput", 1.0f}, {"BackwardInput", 1.0f}, {"LeftLean", 0.6f}, {"RightLean", 0.6f}};
    FlowRun f;
    // `start()` is not called in this test, so the buttons have to answer a press before the race
    // is under way.
    f.race(Mode::onePlayer);
    f.steps(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* o = f.run.engine().world().find(c.button);
        ASSERT_NE(o, nullptr);
        EXPECT_FLOAT_EQ(o->localScale().x, 0.8f);
        f.hold(c.button);
        // Eight steps must be enough for the change of scale to finish, because the float
        // comparison below leaves room only for rounding.
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, c.pressed);
        EXPECT_FLOAT_EQ(o->localScale().y, c.pressed);
        EXPECT_FLOAT_EQ(o->localScale().z, 1.0f);
        f.release(c.button);
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, 0.8f);
    }
}

// Like FeedbackCase, with the key that stands in for the finger. Two keys share each button, so
// each button is pressed and released twice over the table.
struct KeyFeedbackCase {
    const char* key;
    const char* button;
    float pressed;
};

// A keyboard player sees what the game heard: a held key gives its button the press a finger gives.
TEST(Controls, AHeldKeyPressesItsButtonAsAFingerDoes) {
    const KeyFeedbackCase cases[] = {
        {"RightArrow", "ForwardInput", 1.0f}, {"D", "ForwardInput", 1.0f},   {"LeftArrow", "BackwardInput", 1.0f},
        {"A", "BackwardInput", 1.0f},         {"UpArrow", "LeftLean", 0.6f}, {"W", "LeftLean", 0.6f},
        {"DownArrow", "RightLean", 0.6f},     {"S", "RightLean", 0.6f},
    };
    FlowRun f;
    f.race(Mode::onePlayer);
    f.steps(3);
    auto& world = f.run.engine().world();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* o = world.find(c.button);
        ASSERT_NE(o, nullptr);
        f.keyDown(c.key);
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, c.pressed);
        EXPECT_FLOAT_EQ(o->localScale().y, c.pressed);
        EXPECT_FLOAT_EQ(o->localScale().z, 1.0f);
        // The other three buttons must stay at rest, which catches a key that is tied to more than
        // one button.
        for (const char* other : {"ForwardInput", "BackwardInput", "LeftLean", "RightLean"})
            if (std::string(other) != c.button) {
                EXPECT_FLOAT_EQ(world.find(other)->localScale().x, 0.8f) << other;
            }
        f.keyUp(c.key);
        f.steps(8);
        EXPECT_FLOAT_EQ(o->localScale().x, 0.8f);
    }

    // Fingers and keys together: the button stays pressed until the last of them lets go.
    auto* pedal = world.find("ForwardInput");
    f.hold("ForwardInput");
    f.keyDown("RightArrow");
    f.steps(8);
    f.release("ForwardInput");
    f.steps(8);
    EXPECT_FLOAT_EQ(pedal->localScale().x, 1.0f) << "the key still holds it";
    // D goes down before RightArrow comes up, so the pedal passes from one key to the other
    // without a moment when nothing holds it.
    f.keyDown("D");
    f.keyUp("RightArrow");
    f.steps(8);
    EXPECT_FLOAT_EQ(pedal->localScale().x, 1.0f) << "D still holds it";
    f.keyUp("D");
    f.steps(8);
    EXPECT_FLOAT_EQ(pedal->localScale().x, 0.8f);

    // Controls hidden while a key holds a button come back at rest, and the held key presses it again.
    f.keyDown("UpArrow");
    f.steps(8);
    auto* lean = world.find("LeftLean");
    // The object that owns the controls camera is switched off as a whole, and the lean button
    // goes with it.
    eng::SceneObject* controls = f.player().UICamera->owner();
    controls->setActive(false);
    // Read with no step in between: the button has to return to rest as part of being hidden, not
    // in a later frame.
    EXPECT_FLOAT_EQ(lean->localScale().x, 0.8f);
    f.keyUp("UpArrow");
    f.steps(2);
    controls->setActive(true);
    f.steps(8);
    EXPECT_FLOAT_EQ(lean->localScale().x, 0.8f) << "let go while hidden";
    // A new press after the hiding and showing proves that the button still follows its key and
    // was not left stuck at rest.
    f.keyDown("UpArrow");
    f.steps(8);
    EXPECT_FLOAT_EQ(lean->localScale().x, 0.6f);
    f.keyUp("UpArrow");
    f.steps(8);
    EXPECT_FLOAT_EQ(lean->localScale().x, 0.8f);
}

// With `isNone` false, the object ends up active exactly when `joystickActivated` equals
// `isJouStick`: true and true shows it, true and false hides it. With `isNone` true it stays
// active even when the two differ, as the last two cases show.
struct SetCase {
    bool joystickActivated, isJouStick, isNone, activeBefore, activeAfter;
};

TEST(Controls, JoyStickTestShowsTheControlSetInUseAndJoystickObjectsIgnoreTouches) {
    const SetCase cases[] = {
        {false, false, false, true, true}, {false, true, false, true, false}, {true, true, false, false, true},
        {true, false, false, true, false}, {false, true, true, true, true},   {true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.joystickActivated << c.isJouStick << c.isNone << c.activeBefore);
        eng::Engine e;
        JoyStickTest::joystickActivated = c.joystickActivated;
        auto* holder = e.world().create("Controls");
        // The parent is inactive while the component is added and its fields are set, so the
        // component first wakes with its final settings when the parent is switched on.
        holder->setActive(false);
        auto* o = e.world().create("Stick", holder);
        o->setLocalScale({0.8f, 0.8f, 1});
        auto* j = o->add<JoyStickTest>();
        j->isJouStick = c.isJouStick;
        j->isNone = c.isNone;
        holder->setActive(true);
        if (!c.activeBefore) o->setActive(false), o->setActive(true);  // reach creation from inactive too
        EXPECT_EQ(o->activeSelf(), c.activeAfter);
        // Reached by the third and fifth cases, where a joystick object is left showing. The touch
        // is delivered directly, and no tween on the object means it was ignored.
        if (c.isJouStick && o->activeInHierarchy()) {
            j->onTouchDown();
            EXPECT_FALSE(eng::Tweens::isTweening(*o));
        }
    }
    JoyStickTest::joystickActivated = false;
}

TEST(Controls, CharControllerPicksPosesZeroToTwoAndSetsPosesOnlyWhenTheBikeAsks) {
    eng::Engine e;
    auto* figure = e.world().create("Figure");
    figure->add<eng::Animator>();
    auto* cc = figure->add<CharController>();
    e.frame(0.02);
    ASSERT_TRUE(cc->anim);
    std::set<int> seen;
    // If the three poses are about equally likely, 300 draws make missing one of them practically
    // impossible, so the exact set below is a stable check.
    for (int i = 0; i < 300; ++i) {
        cc->Randomanim();
        seen.insert(cc->currentPose);
        ASSERT_EQ(cc->anim->getInteger("CharPoseNo"), cc->currentPose);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    cc->cancelInvoke();

    auto* holder = e.world().create("Bike");
    // The bike stays inactive because the test needs it only as the holder of `needCharAnimation`,
    // reached through `DirtBikeController::instance`.
    holder->setActive(false);
    auto* bike = holder->add<DirtBikeController>();
    const std::pair<void (CharController::*)(), int> setters[] = {{&CharController::ResetAnim, -1},
                                                                  {&CharController::LeanNormal, 0},
                                                                  {&CharController::LeanForward, 1},
                                                                  {&CharController::LeanBackWard, 2},
                                                                  {&CharController::RidePose, 3}};
    for (bool wanted : {false, true}) {
        DirtBikeController::instance = bike;
        bike->needCharAnimation = wanted;
        for (auto [op, pose] : setters) {
            // 7 is a value none of the setters writes, so finding it afterwards proves the call
            // was ignored, and finding the listed pose proves it was written.
            cc->currentPose = 7;
            (cc->*op)();
            EXPECT_EQ(cc->currentPose, wanted ? pose : 7) << pose;
        }
    }
    DirtBikeController::instance.reset();
}

/// A wheel that falls onto flat ground in a scene of the given name.
struct WheelScene {
    // The scene's builder captures this object by reference, and `loadSceneNow` runs it before the
    // constructor returns, so `wheel` is set by the time a test uses it.
    explicit WheelScene(const std::string& scene, const std::string& wheelName) {
        eng::Physics2D::install(e);
        e.registerScene(scene, [&, wheelName] {
            auto* g = e.world().create("Ground");
            g->add<eng::TerrainCollider2D>()->profile = {{-10, 0}, {10, 0}};
            wheel = e.world().create(wheelName);
            // With a radius of 0.5 the wheel's lowest point starts 0.1 above the ground, so the
            // contact comes from a fall and is not there from the outset.
            wheel->setPosition({0, 0.6f, 0});
            wheel->add<eng::RigidBody2D>();
            wheel->add<eng::CircleCollider2D>()->radius = 0.5f;
            wheel->add<CollisionTester2D>();
        });
        e.loadSceneNow(scene);
    }
    eng::Engine e;
    eng::SceneObject* wheel = nullptr;
};

/// Reads the front flag at each physics step, before the contacts of that step are delivered.
class FlagReader : public eng::Behaviour {
    ENGINE_BEHAVIOUR(FlagReader)
public:
    int seenTrue = 0;
    // Adds 1 for each step that finds the flag set. After a whole frame the flag is already
    // cleared, so it can only be caught in here: the first step of a frame makes contact, and the
    // second step reads it.
    void onPhysicsStep() override { seenTrue += CollisionTester2D::front_collided; }
};

TEST(Controls, WheelContactFlagsAndTheRotationHoldOnlyInGameUnderscoreScenes) {
    struct Case {
        const char* scene;
        const char* wheel;
        bool front, rear, frozen;
    };
    // The two scene names differ in the underscore: "GameScene" also begins with "Game" but must
    // leave the wheel free to turn. The last case swaps the wheel's name to show that the name
    // picks the flag.
    const Case cases[] = {{"GameScene", "coll_front_wheel", true, false, false},
                          {"Game_Trial", "coll_front_wheel", true, false, true},
                          {"GameScene", "coll_rear_wheel", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.wheel);
        // The flags are static and the rear one is never cleared by the game's frames, so a value
        // left by an earlier case or test would be taken for this wheel's contact.
        CollisionTester2D::front_collided = CollisionTester2D::rear_collided = false;
        WheelScene s(c.scene, c.wheel);
        auto* reader = s.e.world().create("Reader")->add<FlagReader>();
        for (int i = 0; i < 30; ++i) s.e.frame(0.04);  // two physics steps a frame
        EXPECT_EQ(reader->seenTrue > 0, c.front) << "set by a step of contact";
        EXPECT_FALSE(CollisionTester2D::front_collided) << "cleared every frame";
        EXPECT_EQ(CollisionTester2D::rear_collided, c.rear) << "kept once set";
        EXPECT_EQ(s.wheel->get<eng::RigidBody2D>()->freezeRotation, c.frozen);
    }
    // The last case leaves the rear flag set, so it is cleared here for whatever test runs next in
    // the same process.
    CollisionTester2D::front_collided = CollisionTester2D::rear_collided = false;
}

}  // namespace
