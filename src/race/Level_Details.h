#pragma once
#include "engine/core/Behaviour.h"

/// The record on a level object: its finish point and theme. The level being raced registers itself
/// as `_instance` and switches its theme's scenery on.
class Level_Details : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Level_Details)
public:
    enum class Theme { desert, jungle, snow };

    static inline eng::InstanceRef<Level_Details> _instance;
    eng::Handle<eng::SceneObject> finishPoint;
    Theme theme = Theme::desert;
    /// The pace of the four- and six-rider fields on this level, a factor on the riders' own.
    float fieldPace = 1;
    /// Where the level's ground ends (x, from the run-up's start): how far its theme's scenery reaches.
    float trackEnd = 0;

    void onCreate() override { _instance = this; }
    /// The theme switch: shows this theme's scenery set and hides the others'.
    void onFirstFrame() override;
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<Level_Details>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
ENGINE_ENUM_NAMES(Level_Details::Theme, "desert", "jungle", "snow")
