#include "scenes/SceneList.h"

#include "ads/AdAvailability.h"
#include "menu/GameSettings.h"

#include "engine/ads/HouseAds.h"
#include "engine/app/App.h"
#include "game/art/HouseAdArt.h"
#include "scenes/DevSandboxScene.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/race/GameScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/start/StartScene.h"

namespace scenes {

void registerAll(eng::App& app) {
    auto& e = app.engine();
    registerRaceTemplates();
    // The player's volumes, fullscreen and frame-rate cap, kept in the game's settings file.
    GameSettings::install(app);
    // The house ads show the game's own levels and bikes, painted at their first show.
    eng::HouseAds::setContentProvider(art::houseAdContent);
    // Its cap keeps interstitials off the lobby and the countdown.
    eng::HouseAds::setBusyCheck(ads::busyMoment);
    // Build order: a plain start opens build index 0, the start scene.
    e.registerScene("StartScene", [] { start::buildStartScene(); });
    e.registerScene("MenuScene_KTB", [] { menu::buildMenuScene(); });
    e.registerScene("GameScene", [] { buildGameScene(); });
    e.registerScene("editor", [] { buildEditorScene(); });
    // Development scenes come after the game's own, so they never take a build index from them.
    e.registerScene("DevSandbox", [] { buildDevSandbox(); });
}

}  // namespace scenes
