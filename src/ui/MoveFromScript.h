#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenOptions.h"

/// A panel that slides in from the left each time its object is activated: it is put at local
/// x -1000 and moves to local x `moveTo` after `moveDelay`, over `moveTime`, easing in with a back-swing.
/// Only the x axis moves; with another axis the panel stays at x -1000.
class MoveFromScript : public eng::Behaviour {
    ENGINE_BEHAVIOUR(MoveFromScript)
public:
    enum class moveFromAxis { X = 0, Y = 1, Z = 2 };

    moveFromAxis moveAxis = moveFromAxis::X;
    float moveTo = 0.0f;
    float moveDelay = 0.1f;
    float moveTime = 0.5f;
    bool canMove = false;

    static constexpr float kStartX = -1000.0f;

    void onActivate() override;
    void inspect(eng::Inspector& in) override;

private:
    eng::TweenId slide_ = 0;
};
ENGINE_ENUM_NAMES(MoveFromScript::moveFromAxis, "X", "Y", "Z")
