/*
 * Assembles a test page in code: a camera, helper objects with the frame-rate counter and the draw
 * tester, and a canvas whose buttons trigger the tester and the ad page. Components are created
 * before the buttons and fields that point at them, so the order of the blocks matters.
 */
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
#include "ads/testmenu.h"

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
    // The binding names its method by string, so the string must match an operation the component
    // offers.
    button->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*draws, "Draw"));
    auto* label = w.create("Label", button);
    label->add<eng::UIRect>()->fillParent = true;
    label->add<eng::Text>()->text = "DRAW";
    // The ad placements by hand: a banner when the page opens, an interstitial and a rewarded video.
    auto* adTest = w.create("AdTest", canvas);
    auto* page = adTest->add<testmenu>();
    // Each string is both the object's name and the operation its button calls, so renaming one
    // changes the binding too; captions pairs with it by index.
    const char* ops[] = {"Showmainad", "showrewardad"};
    const char* captions[] = {"INTERSTITIAL", "REWARDED"};
    for (int i = 0; i < 2; ++i) {
        auto* b = w.create(ops[i], adTest);
        auto* r = b->add<eng::UIRect>();
        r->size = {260, 80};
        // The centres fall at x = -150 and 150, leaving 40 between the 260-wide buttons.
        b->setLocalPosition({-150.0f + 300.0f * float(i), -140, 0});
        b->add<eng::Image>()->color = eng::Color::bytes(58, 134, 255);
        b->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*page, ops[i]));
        auto* l = w.create("Label", b);
        l->add<eng::UIRect>()->fillParent = true;
        l->add<eng::Text>()->text = captions[i];
    }
    auto* fps = w.create("FrameRate", canvas);
    auto* fpsRect = fps->add<eng::UIRect>();
    fpsRect->size = {200, 40};
    fpsRect->anchor = {0, 1};
    // Equal anchor and pivot pin a corner of the read-out to the same corner of the canvas.
    fpsRect->pivot = {0, 1};
    auto* fpsText = fps->add<eng::Text>();
    fpsText->fontSize = 24;
    aids->get<FrameRateCounter>()->readout = fpsText;
}

}  // namespace scenes
