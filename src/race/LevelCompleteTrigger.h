#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Collider2D;
}

/// Watches the level's finish volume: every racer that enters is put in the finish order with its
/// time and stops taking input; the player's own entry ends the race for the player (finish view,
/// rank board out, celebration, win sound, the result page a second later).
class LevelCompleteTrigger : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LevelCompleteTrigger)
public:
    eng::Handle<eng::SceneObject> finishCamPos;
    eng::Handle<eng::SceneObject> mainCam;
    static inline eng::InstanceRef<LevelCompleteTrigger> _instance;
    std::vector<eng::Handle<eng::SceneObject>> particleEffs;
    int triggeredCount = 0;
    int myRank = 0;

    void onCreate() override { _instance = this; }
    void onFirstFrame() override;
    void onTriggerEnter(eng::Collider2D& other) override;

    /// Glides the main camera to the finish view in 1 s. Does nothing without both transforms.
    void CamTween();
    /// Switches every celebration effect on.
    void EnableParticleEffect();
    /// Opens the result page, hides the race interface and the on-screen controls and asks for an
    /// interstitial when an ad manager is present. Meant for the timed call after the player's finish.
    void ShowLevelComplete();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<LevelCompleteTrigger>& t);

private:
    void playerFinished();
};
