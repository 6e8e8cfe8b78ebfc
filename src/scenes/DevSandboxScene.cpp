#include "scenes/DevSandboxScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "dev/FrameRateCounter.h"
#include "dev/RandomDrawTester.h"

namespace scenes {

void buildDevSandbox() {
    auto& w = eng::engine().world();
    auto* cam = w.create("Main Camera");
    cam->tag = "MainCamera";
    cam->setPosition({0, 2, -10});
    cam->add<eng::Camera>();
    auto* aids = w.create("DevAids");
    aids->add<FrameRateCounter>();
    auto* tester = w.create("RandomTester", aids);
    auto* draws = tester->add<RandomDrawTester>();

    // A button that draws again, and the read-out of the frame rate.
    auto* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    auto* button = w.create("DrawButton", canvas);
    button->add<eng::UIRect>()->size = {260, 80};
    button->add<eng::Image>()->color = eng::Color::bytes(58, 134, 255);
    button->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*draws, "Draw"));
    auto* label = w.create("Label", button);
    label->add<eng::UIRect>()->fillParent = true;
    label->add<eng::Text>()->text = "DRAW";
    auto* fps = w.create("FrameRate", canvas);
    auto* fpsRect = fps->add<eng::UIRect>();
    fpsRect->size = {200, 40};
    fpsRect->anchor = {0, 1};
    fpsRect->pivot = {0, 1};
    auto* fpsText = fps->add<eng::Text>();
    fpsText->fontSize = 24;
    aids->get<FrameRateCounter>()->readout = fpsText;
}

}  // namespace scenes
