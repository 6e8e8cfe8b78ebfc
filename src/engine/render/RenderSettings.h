#pragma once
#include "engine/core/Color.h"

namespace eng {

/// Scene-wide drawing settings. Distance fog tints drawables of perspective cameras toward `fogColor`
/// linearly between `fogStart` and `fogEnd` (view depth in world units), at most by `fogDensity`.
/// The renderer resets them to these defaults when a scene unloads.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor = Color::bytes(200, 215, 230);
    static inline float fogStart = 20.0f;
    static inline float fogEnd = 120.0f;
    static inline float fogDensity = 0.75f;

    static void reset() {
        fog = false;
        fogColor = Color::bytes(200, 215, 230);
        fogStart = 20.0f;
        fogEnd = 120.0f;
        fogDensity = 0.75f;
    }
};

}  // namespace eng
