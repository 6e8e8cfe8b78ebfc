#include <string>

#include "bike/KeyBindings.h"
#include "bike/PadControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/ControlsPage.h"
#include "menu/PageHandler.h"
#include "scenes/menu/MenuPages.h"
#include "ui/MoveFromScript.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;
}  // namespace

// The controls page, opened from the settings page: a row per race operation with its two key
// slots, a status line, RESET, and back to the settings.
void buildControlsPage(MenuBuild& b) {
    auto* page = pageObject(b, "ControlsPage");
    auto* controls = page->add<ControlsPage>();
    b.pages.add({.name = "Controls",
                 .object = page,
                 .close = [](PageHandler& h) { h.open("Settings"); },
                 .openButtons = {"ControlsOpen"},
                 .closeButtons = {"ControlsClose"}});
    controls->slotColor = art::hex(0x495057);
    controls->waitingColor = art::hex(0x3A86FF);
    controls->clashColor = art::hex(0xD62828);

    // Above the banner ad at the foot of the screen.
    auto* card = art::element(*page, "Panel", {0, 40}, {720, 560});
    art::panel(*card, Color(0.07f, 0.08f, 0.11f, 0.86f));
    card->add<MoveFromScript>()->moveTo = 0;
    art::label(*art::element(*card, "Title", {0, 240}, {600, 60}), "CONTROLS", 48, Color(1, 1, 1, 1),
               TextAlign::MiddleCenter)
        ->raycastTarget = false;

    constexpr float kTop = 180, kRowStep = 48;
    for (size_t row = 0; row < KeyBindings::kOps; ++row) {
        const std::string name = PadControls::name(KeyBindings::ops()[row]);
        auto* r = art::element(*card, "Row_" + name, {0, kTop - kRowStep * float(row)}, {660, 44});
        art::label(*art::element(*r, "Label", {-170, 0}, {300, 44}), ControlsPage::kRowCaptions[row], 28, Color(1, 1, 1, 1),
                   TextAlign::MiddleLeft)
            ->raycastTarget = false;
        for (size_t s = 0; s < KeyBindings::kSlots; ++s) {
            eng::Text* caption = nullptr;
            auto* slot = art::panelButton(*r, "Slot" + std::to_string(s + 1), "", {80 + 170 * float(s), 0}, {160, 40},
                                          controls->slotColor, &caption);
            slot->addOnClick(eng::ClickBinding::call(*controls, "Choose", int(row * KeyBindings::kSlots + s)));
            controls->slotPanels[row][s] = slot->object().get<eng::Image>();
            controls->slotTexts[row][s] = caption;
        }
    }
    controls->statusText = art::label(*art::element(*card, "Status", {0, -200}, {660, 40}), "", 26,
                                      art::hex(0xFFD166), TextAlign::MiddleCenter);
    controls->statusText->raycastTarget = false;
    auto* reset = art::panelButton(*card, "ResetButton", "RESET", {0, -246}, {240, 48}, art::hex(0x6C757D));
    reset->addOnClick(eng::ClickBinding::call(*controls, "Reset"));

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, "ControlsClose");
}

}  // namespace scenes::menu
