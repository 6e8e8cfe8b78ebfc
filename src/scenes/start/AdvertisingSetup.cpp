/*
 * Creates the object that carries the ad manager, gives it the store strings and hangs a hidden
 * rate prompt beneath it on a separate canvas. The prompt's buttons call its own `rate` component,
 * while the manager keeps a pointer to the prompt itself. The returned reference lets the other
 * start scene builders fill in further fields of the same manager.
 */
#include "ads/AdManager.h"
#include "ads/rate.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

namespace {
constexpr const char* kPackageName = "com.dirtrush.racing";
// Ends at `id=`, so it needs a package name after it to be a full link; the developer address is
// complete as it stands.
constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=";
constexpr const char* kDeveloperAddress = "https://play.google.com/store/apps/dev?id=DirtRush_Games";

// The rate prompt: a question, a rate button and a close button that comes later.
eng::SceneObject* buildRatePrompt(eng::SceneObject& canvas) {
    auto* prompt = art::element(canvas, "RatePopup", {0, 0}, {0, 0});
    prompt->get<eng::UIRect>()->fillParent = true;
    art::image(*prompt, nullptr, eng::Color(0, 0, 0, 0.6f));
    auto* card = art::element(*prompt, "Card", {0, 0}, {680, 400});
    art::panel(*card, art::hex(0xF8F9FA));
    art::label(*art::element(*card, "Title", {0, 130}, {600, 60}), "ENJOYING DIRT RUSH?", 40, art::hex(0x212529),
               eng::TextAlign::MiddleCenter)
        ->shadowColor = eng::Color::clear();
    art::label(*art::element(*card, "Message", {0, 40}, {600, 80}),
               "Give us five stars in the store\nand keep the bikes coming!", 26, art::hex(0x495057),
               eng::TextAlign::MiddleCenter, false)
        ->shadowColor = eng::Color::clear();
    auto* rateButton = art::panelButton(*card, "RateButton", "RATE NOW", {0, -100}, {320, 84}, art::hex(0x2B9348));
    auto* close = art::panelButton(*card, "CloseButton", "X", {-14, -14}, {64, 64}, art::hex(0xD62828));
    // Anchor and pivot both sit at the card's top right corner, so the offset {-14, -14} is
    // measured inward: on the 680 by 400 card the button's corner lands at (326, 186) from the
    // centre.
    close->object().get<eng::UIRect>()->anchor = {1, 1};
    close->object().get<eng::UIRect>()->pivot = {1, 1};
    close->object().setActive(false);
    auto* r = prompt->add<rate>();
    r->closebtn = &close->object();
    // Handlers are named by strings, so renaming a method in `rate` means changing it here too.
    rateButton->addOnClick(eng::ClickBinding::call(*r, "callRate"));
    close->addOnClick(eng::ClickBinding::call(*r, "callrateclose"));
    prompt->setActive(false);
    return prompt;
}
}  // namespace

AdManager& buildAdvertising() {
    auto& w = eng::engine().world();
    auto* root = w.create("AdManager");
    auto* ads = root->add<AdManager>();
    ads->PackageName = kPackageName;
    ads->storeAddress = kStoreAddress;
    ads->developerAddress = kDeveloperAddress;
    // The prompt goes wherever the manager goes: over the menu, above its pages, below the ads.
    auto* canvasObj = w.create("RateCanvas", root);
    auto* canvas = canvasObj->add<eng::Canvas>();
    canvas->sortOrder = 500;
    canvas->expand = true;
    ads->Ratepopup = buildRatePrompt(*canvasObj);
    return *ads;
}

}  // namespace scenes::start
