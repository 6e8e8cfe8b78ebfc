#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

/// Drives a rider figure's seated poses through the integer "CharPoseNo" of its animation machine:
/// at random every 3 s once started, or by the pose setters while the bike allows rider animation.
class CharController : public eng::Behaviour {
    ENGINE_BEHAVIOUR(CharController)
public:
    eng::Handle<eng::Animator> anim;
    /// The last value written to "CharPoseNo".
    int currentPose = 0;

    void onFirstFrame() override;

    /// Picks pose 0, 1 or 2 at random and picks again every 3 s from then on.
    void Randomanim();
    // Pose setters; each acts only while the latest bike exists and wants rider animation.
    void ResetAnim();
    void LeanNormal();
    void LeanForward();
    void LeanBackWard();
    void RidePose();

    void inspect(eng::Inspector& in) override {
        in("anim", anim);
        in("currentPose", currentPose);
    }
    static void describe(eng::TypeBuilder<CharController>& t);

private:
    void setPose(int pose);
    void setPoseIfWanted(int pose);
};
