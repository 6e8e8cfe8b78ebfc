#pragma once
// The start scene is built area by area; each file below fills its part of the scene and of the
// AdManager's fields.
#include "engine/core/SceneObject.h"

class AdManager;

namespace scenes::start {

struct StartBuild {
    eng::SceneObject& canvas;
    AdManager& ads;
};

/// The "AdManager" root (it survives every load) with the rate prompt on its own canvas.
AdManager& buildAdvertising();
/// The backdrop behind the popups, and the splash with its title art over it ("XMLMenu").
void buildSplash(StartBuild& b);
/// The welcome and welcome-back popups with their claim and video buttons (inactive).
void buildWelcome(StartBuild& b);
/// The loading image over everything, shown after a claim (inactive).
void buildLoading(StartBuild& b);
/// The reminder scheduler with the game's three reminders.
void buildReminders();

}  // namespace scenes::start
