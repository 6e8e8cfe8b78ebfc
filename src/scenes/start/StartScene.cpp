#include "scenes/start/StartScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

void buildStartScene() {
    auto& w = eng::engine().world();
    auto* cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->add<eng::Camera>()->background = eng::Color::bytes(36, 41, 56);
    // The ad manager first: its launch count is in place before anything else of the scene starts.
    AdManager& ads = buildAdvertising();
    buildReminders();
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>()->expand = true;  // the whole design fits screens of every shape
    StartBuild b{*canvas, ads};
    buildSplash(b);
    buildWelcome(b);
    buildLoading(b);
}

}  // namespace scenes::start
