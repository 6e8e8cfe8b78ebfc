#include "scenes/start/StartScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

namespace scenes::start {

namespace {
// Until the splash and the welcome bonus exist, the start scene goes straight on to the menu.
class GoToMenu : public eng::Behaviour {
    ENGINE_BEHAVIOUR(GoToMenu)
public:
    void onFirstFrame() override { eng::engine().loadScene("MenuScene_KTB"); }
};
}  // namespace

void buildStartScene() {
    auto& w = eng::engine().world();
    auto* cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->add<eng::Camera>()->background = eng::Color::bytes(36, 41, 56);
    w.create("Start")->add<GoToMenu>();
}

}  // namespace scenes::start
