#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

/// An endless pulse: `startAfter` seconds after its first frame its object grows by (`X`, `Y`) in
/// `time` and shrinks back in `time`, forever. Switched off in the set-up, it starts `startAfter`
/// seconds after it is first switched on. It starts once per behaviour.
class PingPong : public eng::Behaviour {
    ENGINE_BEHAVIOUR(PingPong)
public:
    float X = 1.3f;
    float Y = 1.3f;
    float time = 0.3f;
    eng::Ease effectType = eng::Ease::InQuad;
    float startAfter = 0.0f;

    void onFirstFrame() override { invoke(&PingPong::TweenButton, startAfter); }
    void TweenButton();
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<PingPong>& t) { t.op("TweenButton", &PingPong::TweenButton); }

private:
    bool started_ = false;
};
