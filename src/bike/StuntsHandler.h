#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

class DirtBikeController;

/// Fires the rider's animation triggers on a bike: the idle and lean poses chosen by the bike's tilt,
/// and the stunts, which slow the game down for the player.
class StuntsHandler : public eng::Behaviour {
    ENGINE_BEHAVIOUR(StuntsHandler)
public:
    bool isdoingStunt = false;
    eng::Handle<eng::Animator> anim;
    eng::Handle<DirtBikeController> bikeController;

    void onFirstFrame() override;

    void PerformRandomStunt();
    void SlowMotion();
    void NormalSpeed();
    void SittingIdle();
    void LeanForward();
    void LeanBackwardStunt();
    void HalfIdle();
    void NormalizeCharAnim();
    void NormalizeCharAnim_Ai();
    void StuntEnd();

    /// How much of the player's running stunt has played, 0 to 1 (its clip time over its length);
    /// 0 when no stunt runs.
    float stuntProgress() const;

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<StuntsHandler>& t);

private:
    void fire(const std::string& trigger);
};
