#pragma once
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenOptions.h"
#include "engine/ui/Text.h"

/// What a refused press shows, without a word: `Refuse` shakes `shaken` from side to side, turns
/// `flushed` red for a moment, plays the denied cue and makes `pointTo` (where the missing thing is
/// found, such as the store button) pulse twice.
class RefusalShake : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RefusalShake)
public:
    eng::Handle<eng::SceneObject> shaken;
    eng::Handle<eng::Text> flushed;
    eng::Handle<eng::SceneObject> pointTo;
    /// The shake's length and widest swing (design units); the red lasts `redTime`.
    float shakeTime = 0.45f, swing = 14.0f, redTime = 0.7f;
    eng::Color red = eng::Color::bytes(255, 59, 48);
    /// The menu cue played (the denied buzz).
    int cue = 3;

    void Refuse();
    void onFrame() override;
    /// A page left mid-shake comes back still.
    void onDeactivate() override;

    /// Whether a refusal is still showing.
    bool showing() const { return age_ < std::max(shakeTime, redTime); }
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<RefusalShake>& t) { t.op("Refuse", &RefusalShake::Refuse); }

private:
    void settle();
    float age_ = 1e9f;
    eng::TweenId pulse_ = 0;
    glm::vec3 restAt_{0.0f};
    eng::Color restColor_;
};
