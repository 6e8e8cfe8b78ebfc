#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"
#include "ui/FromTweens.h"

/// Objects that come in one after the other each time its object is activated, object i after
/// (i + 1) x 0.2 s: by growing from nothing (`scalable`) or by sliding from local x = `x` or
/// local y = `y` back to their places (`movable`).
class MoveMe : public eng::Behaviour {
    ENGINE_BEHAVIOUR(MoveMe)
public:
    enum class TweenType { scalable = 0, movable = 1 };
    enum class MoveAxis { X = 0, Y = 1 };

    TweenType tweenTypee = TweenType::scalable;
    MoveAxis axis = MoveAxis::X;
    int x = 0;
    int y = 0;
    float time = 0.0f;
    std::vector<eng::Handle<eng::SceneObject>> button;
    eng::Ease easetype = eng::Ease::InQuad;

    void onActivate() override { TweenIn(); }
    void onDeactivate() override;
    void TweenIn();
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<MoveMe>& t) { t.op("TweenIn", &MoveMe::TweenIn); }

    static constexpr double kStep = 0.2;

private:
    ui::FromTweens tweens_;
};
ENGINE_ENUM_NAMES(MoveMe::TweenType, "scalable", "movable")
ENGINE_ENUM_NAMES(MoveMe::MoveAxis, "X", "Y")
