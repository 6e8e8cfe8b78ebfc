#pragma once
// The three race themes: sky, two parallax backdrop layers (far and near, placed deep in z so the
// race camera's perspective moves them slower than the track), ground colours and texture.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"

namespace art {

enum class ThemeKind { Desert = 0, Jungle = 1, Snow = 2 };

struct ThemeLook {
    eng::Color skyTop, skyBottom, far, farShade, near, nearShade, groundTop, groundEdge, groundBody, groundDeep, fog;
};

ThemeLook themeLook(ThemeKind t);

/// Depths used by the scenery (world z): racers run at 0..10 in front of these.
constexpr float kNearLayerZ = 32.0f;
constexpr float kFarLayerZ = 75.0f;
/// The ground's top surface runs from kGroundFrontZ to kGroundBackZ.
constexpr float kGroundFrontZ = -1.0f;
constexpr float kGroundBackZ = 13.0f;

/// Sky (a SkyGradient), sun, and the far and near layers between x0 and x1, around height `baseY`.
/// Returns the theme's root object (named after the theme).
eng::SceneObject* buildBackdrop(eng::SceneObject& parent, ThemeKind t, float x0, float x1, float baseY = 0.0f);
/// The ground under a surface line (x increasing): its top face toward the back, its front face down
/// to `bottomY` with strata and stones, and the theme's edge (grass, snow lip).
eng::SceneObject* buildTerrain(eng::SceneObject& parent, ThemeKind t, const std::vector<glm::vec2>& surface,
                               float bottomY);
/// Sets the scene's distance fog to the theme's haze.
void applyThemeFog(ThemeKind t);

}  // namespace art
