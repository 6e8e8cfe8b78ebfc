/*
 * Decides once, at creation, whether the control is active, then animates presses of button-set
 * controls only; isNone skips the first step but not the press feedback.
 */
#include "bike/JoyStickTest.h"

#include "engine/tween/Tweens.h"

void JoyStickTest::onCreate() {
    if (isNone) return;
    object().setActive(joystickActivated ? isJouStick : !isJouStick);
}

void JoyStickTest::onTouchDown() {
    if (isJouStick) return;
    eng::Tweens::scaleTo(object(), {1, 1, 1}, 0.1, {.ease = eng::Ease::Spring, .axes = eng::Axis::XY});
}

void JoyStickTest::onTouchUp() {
    if (isJouStick) return;
    eng::Tweens::scaleTo(object(), {0.8f, 0.8f, 1}, 0.1, {.ease = eng::Ease::Spring, .axes = eng::Axis::XY});
}
