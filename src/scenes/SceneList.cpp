#include "scenes/SceneList.h"

#include "engine/app/App.h"
#include "scenes/DevSandboxScene.h"

namespace scenes {

void registerAll(eng::App& app) {
    auto& e = app.engine();
    // Development scenes come after the game's own, so they never take build index 0 from them.
    e.registerScene("DevSandbox", [] { buildDevSandbox(); });
}

}  // namespace scenes
