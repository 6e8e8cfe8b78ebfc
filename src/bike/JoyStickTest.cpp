#include "bike/JoyStickTest.h"

namespace {
constexpr float kResting = 0.8f, kHeld = 1.0f;
}

void JoyStickTest::onCreate() {
    if (isNone) return;
    object().setActive(joystickActivated ? isJouStick : !isJouStick);
}

void JoyStickTest::onTouchDown() {
    if (!isJouStick && holders_.press()) ButtonHolders::tweenTo(object(), kHeld);
}

void JoyStickTest::onTouchUp() {
    if (!isJouStick && holders_.release()) ButtonHolders::tweenTo(object(), kResting);
}

void JoyStickTest::onDeactivate() {
    if (holders_.clear()) ButtonHolders::setTo(object(), kResting);
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<JoyStickTest>(), true);
}  // namespace
