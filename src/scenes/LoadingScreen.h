#pragma once
#include <string>

#include "engine/core/SceneObject.h"

namespace scenes {
/// A full-screen loading overlay under `canvas` (inactive) whose text cycles its dots and whose
/// spinner turns while it shows. Every scene's loading screen is this one.
eng::SceneObject* buildLoadingScreen(eng::SceneObject& canvas, const std::string& name = "Loading",
                                     float alpha = 0.92f);
}  // namespace scenes
