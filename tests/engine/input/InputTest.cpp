/*
 * Drives the input service through whole engine frames. Tests queue raw touches, keys, wheel turns
 * or SDL events, call frame() to have them applied, then read the state back, so the order of
 * queueing, frame and check matters in each test. One-frame states such as Began or wentDown are
 * checked again after a further frame to show that they have passed. The ColliderTouches fixture
 * adds two cameras and a box, so that a touch can be followed from the screen through picking to
 * the behaviours on the object it hits. The key name tables are also checked on their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Picking.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/BoxCollider3D.h"

namespace {

// Counts the touch callbacks that reach its object. With destroySelfOnDown set it destroys that
// object from inside the callback; the count goes up first, so no member is used after the
// destroy.
struct TouchLog : eng::Behaviour {
    ENGINE_BEHAVIOUR(TouchLog)
public:
    int downs = 0, ups = 0;
    bool destroySelfOnDown = false;
    void onTouchDown() override {
        ++downs;
        if (destroySelfOnDown) object().world()->destroyImmediate(&object());
    }
    void onTouchUp() override { ++ups; }
};

class InputTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared. The engine has to come first, since the
    // input service is installed into it and the world is taken from it.
    eng::Engine engine;
    eng::Input& input = eng::Input::install(engine);
    eng::World& world = engine.world();

    // A fixed size makes the expected pixels computable: finger positions arrive as fractions of
    // the window, so 0.5 and 0.25 become 400 and 150 here.
    void SetUp() override { eng::Screen::setSize(800, 600); }
    void frame() { engine.frame(1.0 / 60.0); }
    // Looks a touch up by id, because its index shifts when an earlier touch leaves the list. A
    // missing id is recorded as a failure, so the Ended returned for it can't make an expectation
    // of Ended pass unnoticed.
    eng::TouchPhase phaseOf(int id) {
        for (auto& t : input.touches())
            if (t.id == id) return t.phase;
        ADD_FAILURE() << "no touch " << id;
        return eng::TouchPhase::Ended;
    }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    input.touchDown(1, {10, 20});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(phaseOf(1), eng::TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(10, 20));
    // Nothing is queued for this frame, so the touch leaves Began after one frame and becomes
    // Stationary.
    frame();
    EXPECT_EQ(phaseOf(1), eng::TouchPhase::Stationary);
    input.touchMove(1, {15, 20});
    input.touchDown(2, {300, 300});  // a second finger at once
    frame();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(phaseOf(1), eng::TouchPhase::Moved);
    // The delta is the movement since the last frame: 15 - 10 = 5 across and 20 - 20 = 0 down.
    EXPECT_EQ(input.touch(0).delta, glm::vec2(5, 0));
    EXPECT_EQ(phaseOf(2), eng::TouchPhase::Began);
    input.touchUp(1);
    frame();
    EXPECT_EQ(phaseOf(1), eng::TouchPhase::Ended);
    EXPECT_EQ(phaseOf(2), eng::TouchPhase::Stationary);
    // An ended touch stays listed for the frame that reports Ended and is dropped in the next one.
    // Touch 2 then moves from index 1 to index 0.
    frame();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).id, 2);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenDownThenEnded) {
    // Down and up are queued together, yet one frame can report one phase per touch. The up
    // therefore waits a frame: Began first, then Ended, then an empty list.
    input.tap({50, 50});
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Began);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, KeysHeldAndWentDownThisFrame) {
    input.keyDown("LeftShift");
    frame();
    EXPECT_TRUE(input.isHeld("LeftShift"));
    EXPECT_TRUE(input.wentDown("LeftShift"));
    frame();
    EXPECT_TRUE(input.isHeld("LeftShift"));
    EXPECT_FALSE(input.wentDown("LeftShift"));
    input.keyDown("LeftShift");  // a second press while held is not a new press
    input.keyUp("LeftShift");
    // The key was already held, so the extra keyDown adds no press, and the release queued after
    // it is all this frame reports.
    frame();
    EXPECT_FALSE(input.isHeld("LeftShift"));
    EXPECT_TRUE(input.wentUp("LeftShift"));
    EXPECT_FALSE(input.wentDown("LeftShift"));
    input.keyDown("Space");  // down and up between two frames still counts as a press
    input.keyUp("Space");
    frame();
    EXPECT_TRUE(input.wentDown("Space"));
    EXPECT_FALSE(input.isHeld("Space"));
}

TEST_F(InputTest, SdlEventsMapToTouchesAndKeys) {
    // The empty braces zero the whole event, so button.which is not SDL_TOUCH_MOUSEID and the
    // click counts as a real mouse. The copy made further down differs in that field alone.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 60;
    input.handleEvent(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 7;
    f.tfinger.fingerId = 1234;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    input.handleEvent(f);
    SDL_Event emulated = e;  // SDL's mouse copy of a finger is not a second touch
    emulated.button.which = SDL_TOUCH_MOUSEID;
    input.handleEvent(emulated);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym = {SDL_SCANCODE_F11, SDLK_F11, 0, 0};
    input.handleEvent(k);
    k.key.keysym = {SDL_SCANCODE_Q, SDLK_q, 0, 0};
    input.handleEvent(k);
    // LeftArrow has had no real press before this repeat, so if repeats counted, the key would
    // read as held below.
    k.key.keysym = {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 0};
    k.key.repeat = 1;  // auto-repeat is not a press
    input.handleEvent(k);
    frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).id, eng::Input::kMouseTouchId);
    EXPECT_EQ(input.touch(0).position, glm::vec2(40, 60));
    // SDL's finger id 1234 is not passed on. The finger gets the small id 1, beside the mouse
    // touch, which is looked up as 0 at the end of this test.
    EXPECT_EQ(input.touch(1).id, 1);
    EXPECT_EQ(input.touch(1).position, glm::vec2(400, 150));
    EXPECT_TRUE(input.wentDown("F11"));
    EXPECT_TRUE(input.isHeld("Q"));
    EXPECT_FALSE(input.isHeld("LeftArrow"));
    f.type = SDL_FINGERUP;
    input.handleEvent(f);
    // The finger has its own up event, but the mouse button and Q get none. Losing the focus has
    // to release both, or they would stay down after their real release went to another window.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handleEvent(focus);
    frame();
    EXPECT_EQ(phaseOf(1), eng::TouchPhase::Ended);
    EXPECT_EQ(phaseOf(0), eng::TouchPhase::Ended);
    EXPECT_FALSE(input.isHeld("Q"));
}

TEST_F(InputTest, WheelNotchesAreSummedForOneFrameWithThePointerWhereItWas) {
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 2;
    w.wheel.mouseX = 30;
    w.wheel.mouseY = 40;
    input.handleEvent(w);
    w.wheel.y = 1;
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // natural scrolling: the same turn, reported flipped
    w.wheel.mouseX = 35;
    input.handleEvent(w);
    SDL_Event fromTouch = w;  // SDL's wheel copy of a touch gesture is not the wheel
    fromTouch.wheel.which = SDL_TOUCH_MOUSEID;
    input.handleEvent(fromTouch);
    frame();
    // The flipped event counts as -1, so the sum is 2 - 1 = 1. Had the touch copy been counted as
    // well, it would be 0. The position is that of the last real wheel event.
    EXPECT_EQ(input.wheelDelta(), 1);
    EXPECT_EQ(input.wheelPosition(), glm::vec2(35, 40));
    frame();
    EXPECT_EQ(input.wheelDelta(), 0) << "a turn counts for the frame that applied it only";
    input.wheel(-4, {1, 2});
    input.setBlocked(true);
    frame();
    EXPECT_EQ(input.wheelDelta(), 0) << "an overlay's wheel is not the game's";
    input.setBlocked(false);
    // Adding these two largest ints would overflow a signed int, which is undefined, so the sum
    // has to be limited while it is built and not afterwards.
    input.wheel(0x7fffffff, {0, 0});
    input.wheel(0x7fffffff, {0, 0});
    frame();
    EXPECT_EQ(input.wheelDelta(), 1000000) << "a flood of notches is clamped, never overflowed";
}

TEST(KeyNames, NamesTheKeysTheGameUses) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    for (Case c : {Case{SDLK_LSHIFT, "LeftShift"}, Case{SDLK_SPACE, "Space"}, Case{SDLK_LEFT, "LeftArrow"},
                   Case{SDLK_RIGHT, "RightArrow"}, Case{SDLK_UP, "UpArrow"}, Case{SDLK_DOWN, "DownArrow"},
                   Case{SDLK_a, "A"}, Case{SDLK_z, "Z"}, Case{SDLK_ESCAPE, "Escape"}, Case{SDLK_F11, "F11"}}) {
        // The lookup returns an optional. Falling back to "?" turns a missing name into an
        // ordinary mismatch instead of an exception.
        EXPECT_EQ(eng::KeyNames::fromKeycode(c.key).value_or("?"), c.name);
        EXPECT_TRUE(eng::KeyNames::isKnown(c.name));
    }
    EXPECT_FALSE(eng::KeyNames::fromKeycode(SDLK_PRINTSCREEN));
    EXPECT_FALSE(eng::KeyNames::isKnown("Shift"));
}

TEST_F(InputTest, KeysAreMatchedByWhereTheyAreNotByWhatTheySay) {
    // An AZERTY keyboard: the key above S prints Z, the key left of S prints Q, and A sits where Q is.
    struct Case {
        SDL_Scancode at;
        SDL_Keycode says;
        const char* name;
    };
    // The W case carries the label Z, so a lookup by label would show Z as held. Keypad Enter
    // shares the name Return with the main key. Each key is released before the next case, so no
    // held key leaks into it.
    for (Case c :
         {Case{SDL_SCANCODE_W, SDLK_z, "W"}, Case{SDL_SCANCODE_A, SDLK_q, "A"}, Case{SDL_SCANCODE_Q, SDLK_a, "Q"},
          Case{SDL_SCANCODE_1, SDLK_AMPERSAND, "1"}, Case{SDL_SCANCODE_0, SDLK_a, "0"},
          Case{SDL_SCANCODE_SPACE, SDLK_SPACE, "Space"}, Case{SDL_SCANCODE_RIGHT, SDLK_RIGHT, "RightArrow"},
          Case{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, "Return"}}) {
        SCOPED_TRACE(c.name);
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym = {c.at, c.says, 0, 0};
        input.handleEvent(k);
        frame();
        EXPECT_TRUE(input.isHeld(c.name));
        EXPECT_EQ(input.isHeld("Z"), false) << "the label is not the key";
        k.type = SDL_KEYUP;
        input.handleEvent(k);
        frame();
        EXPECT_FALSE(input.isHeld(c.name));
    }
    EXPECT_FALSE(eng::KeyNames::fromScancode(SDL_SCANCODE_PRINTSCREEN));
}

class ColliderTouches : public InputTest {
protected:
    eng::Camera* ui = nullptr;
    eng::SceneObject* forward = nullptr;

    void SetUp() override {
        // The base SetUp is overridden, so it has to be called by hand; without it the screen size
        // the projections rely on would not be set.
        InputTest::SetUp();
        auto* main = world.create("Main Camera");
        // The main camera draws every layer but 5 and the UI camera draws layer 5 alone, so
        // exactly one camera can see the box below, which is put on layer 5.
        main->add<eng::Camera>()->cullingMask = ~(1u << 5);
        auto* uiObj = world.create("UICamera");
        uiObj->setPosition({500, 0, -10});
        ui = uiObj->add<eng::Camera>();
        ui->orthographic = true;
        ui->depth = 1;
        ui->cullingMask = 1u << 5;
        ui->clearBackground = false;
        forward = world.create("ForwardInput");
        forward->layer = 5;
        // Three units right of and below the camera's axis, so a touch aimed at the middle of the
        // screen would miss the box.
        forward->setPosition({503, -3, 0});
        forward->add<eng::BoxCollider3D>()->size = {1.5f, 1.5f, 0.1f};
    }
};

TEST_F(ColliderTouches, HoldPutsATouchOnTheObjectAndItsBehavioursHearDownAndUp) {
    auto* log = forward->add<TouchLog>();
    auto* cam = eng::Picking::cameraFor(*forward);
    EXPECT_EQ(cam, ui);
    auto id = input.hold(*forward);
    // hold gives no id when no camera draws the object, as the next test shows. The assert guards
    // the later use of *id.
    ASSERT_TRUE(id);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    const glm::vec3 expected = ui->worldToScreenPoint(forward->position());
    EXPECT_NEAR(input.touch(0).position.x, expected.x, 1e-3f);
    EXPECT_NEAR(input.touch(0).position.y, expected.y, 1e-3f);
    EXPECT_EQ(log->downs, 1);
    frame();
    EXPECT_EQ(log->downs, 1);  // once per touch, not per frame
    input.touchUp(*id);
    frame();
    EXPECT_EQ(log->ups, 1);
    // A touch elsewhere reaches nobody.
    input.tap({5, 5});
    // A tap needs two frames, one for its down and one for its end, so both have had their chance
    // to reach the log.
    frame();
    frame();
    EXPECT_EQ(log->downs, 1);
    EXPECT_EQ(log->ups, 1);
}

TEST_F(ColliderTouches, ObjectsOffTheCamerasLayersAreNotTouched) {
    auto* log = forward->add<TouchLog>();
    // Projected before the mask is cleared, so the tap lands exactly where the box was visible and
    // a miss can be due to the layers alone.
    const glm::vec3 s = ui->worldToScreenPoint(forward->position());
    ui->cullingMask = 0;  // the controls camera no longer draws it: no camera does
    EXPECT_FALSE(input.hold(*forward));
    input.tap({s.x, s.y});
    frame();
    EXPECT_EQ(log->downs, 0);
}

TEST_F(ColliderTouches, TwoDCollidersAreTouchedToo) {
    eng::Physics2D::install(engine);
    auto* crate = world.create("Crate");
    crate->add<eng::BoxCollider2D>()->size = {2, 2};
    auto* log = crate->add<TouchLog>();
    auto* main = world.find("Main Camera")->get<eng::Camera>();
    main->object().setPosition({0, 0, -10});
    // The crate covers -1 to 1 on both axes, so this point is inside it but away from its centre.
    // The camera was first moved back to z = -10, to have the crate's plane in front of it.
    const glm::vec3 s = main->worldToScreenPoint({0.5f, 0.5f, 0});
    input.tap({s.x, s.y});
    frame();
    EXPECT_EQ(log->downs, 1);
}

TEST_F(ColliderTouches, ABehaviourThatDestroysItsObjectOnTouchDownIsSafe) {
    auto* log = forward->add<TouchLog>();
    log->destroySelfOnDown = true;
    // A second listener on the same object: the first one destroys the object while this one may
    // still be waiting for its call. After that frame neither log may be read, so the test looks
    // the object up by name instead.
    forward->add<TouchLog>();
    auto id = input.hold(*forward);
    ASSERT_TRUE(id);
    frame();
    EXPECT_EQ(world.find("ForwardInput"), nullptr);
    input.touchUp(*id);
    frame();  // the up has nobody to go to
    frame();
}

}  // namespace
