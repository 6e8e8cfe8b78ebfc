#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenOptions.h"

/// A button that shrinks to 90 % in 0.1 s while held and snaps back at release, in unscaled time
/// (also while the game's time scale is 0).
class ButtonAnimation : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ButtonAnimation)
public:
    enum class eMovementDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    eng::Ease effectType = eng::Ease::InQuad;
    eMovementDirection Direction = eMovementDirection::Up;
    bool _pressed = false;
    bool mb_btnDown = false;

    void onPointerDown() override { _pressed = true; }
    void onPointerUp() override { _pressed = false; }
    void onFrame() override;
    void onDeactivate() override;
    void ButtonDownAnim();
    void ButtonUpAnim();
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ButtonAnimation>& t) {
        t.op("ButtonDownAnim", &ButtonAnimation::ButtonDownAnim);
        t.op("ButtonUpAnim", &ButtonAnimation::ButtonUpAnim);
    }

private:
    eng::TweenId down_ = 0;
};
ENGINE_ENUM_NAMES(ButtonAnimation::eMovementDirection, "Up", "Down", "Left", "Right")
