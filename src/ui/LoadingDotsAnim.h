#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

/// A loading screen's motion: the text cycles "Loading", "Loading.", "Loading..", "Loading..." and an
/// image spins, both in game time (a time scale of 0 holds them).
class LoadingDotsAnim : public eng::Behaviour {
    ENGINE_BEHAVIOUR(LoadingDotsAnim)
public:
    static constexpr float kSpinDegreesPerSecond = -500.0f;
    eng::Handle<eng::Text> LoadingText;
    eng::Handle<eng::SceneObject> rotator;
    /// How long each of the first three texts stays; the last stays twice as long.
    float intervalTime = 0.2f;

    void onFirstFrame() override { startRoutine(LoadingAnim()); }
    void onFrame() override;

    void inspect(eng::Inspector& in) override {
        in("LoadingText", LoadingText);
        in("rotator", rotator);
        in("intervalTime", intervalTime);
    }

private:
    eng::Routine LoadingAnim();
    void show(const char* s);
};
