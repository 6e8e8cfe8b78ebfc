/*
 * Scales a control button for its press look, either eased over time or at once.
 */
#include "bike/ButtonHolders.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

void ButtonHolders::tweenTo(eng::SceneObject& button, float size) {
    eng::Tweens::scaleTo(button, {size, size, 1}, 0.1, {.ease = eng::Ease::Spring, .axes = eng::Axis::XY});
}

void ButtonHolders::setTo(eng::SceneObject& button, float size) {
    // A tween still running would go on changing the scale after it is set here.
    eng::Tweens::stopAll(button);
    const float z = button.localScale().z;
    button.setLocalScale({size, size, z});
}
