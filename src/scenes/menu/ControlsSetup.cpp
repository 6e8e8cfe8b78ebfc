/*
 * Builds the page where the player rebinds the race controls, and hands its parts to a
 * ControlsPage component. The builder only lays out objects and wires clicks: slot presses, CLEAR
 * and RESET go by operation name straight to ControlsPage, while BACK goes by button name through
 * the page handler, whose close action opens Settings. ControlsPage receives the slot panels and
 * captions indexed by row and column, plus the status text, so it can recolour and rewrite them
 * later.
 */
#include <string>
#include <utility>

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

// The controls page, opened from the settings page: a row per race operation with its two key slots
// and two pad button slots, a status line, CLEAR and RESET, and back to the settings.
void buildControlsPage(MenuBuild& b) {
    auto* page = pageObject(b, "ControlsPage");
    auto* controls = page->add<ControlsPage>();
    b.pages.add({.name = "Controls",
                 .object = page,
                 .close = [](PageHandler& h) { h.open("Settings"); },
                 .openButtons = {"ControlsOpen"},
                 .closeButtons = {"ControlsClose"}});
    // Set before the rows are built, because the slot buttons below take slotColor as their
    // starting colour.
    controls->slotColor = art::hex(0x495057);
    controls->waitingColor = art::hex(0x3A86FF);
    controls->clashColor = art::hex(0xD62828);

    // Above the banner ad at the foot of the screen.
    auto* card = art::element(*page, "Panel", {0, 40}, {1060, 560});
    art::panel(*card, Color(0.07f, 0.08f, 0.11f, 0.86f));
    card->add<MoveFromScript>()->moveTo = 0;
    art::label(*art::element(*card, "Title", {0, 244}, {600, 60}), "CONTROLS", 48, Color(1, 1, 1, 1),
               TextAlign::MiddleCenter)
        ->raycastTarget = false;

    // Slot columns: two keys, a gap, two pad buttons.
    constexpr float kColumnX[ControlsPage::kColumns] = {-100, 60, 260, 420};
    // Rows are 42 high at a step of 46. Row 7 is centred at 158 - 7 * 46 = -164 and ends at -185,
    // just above the status line, whose top is at -186, so a ninth row would run into it.
    constexpr float kTop = 158, kRowStep = 46, kSlotWidth = 150;
    for (const auto& [caption, x] :
         {std::pair{"KEYS", (kColumnX[0] + kColumnX[1]) / 2}, std::pair{"PAD", (kColumnX[2] + kColumnX[3]) / 2}})
        art::label(*art::element(*card, std::string("Head") + caption, {x, 202}, {320, 36}), caption, 24,
                   art::hex(0xADB5BD), TextAlign::MiddleCenter)
            ->raycastTarget = false;
    for (size_t row = 0; row < KeyBindings::kOps; ++row) {
        const std::string name = PadControls::name(KeyBindings::ops()[row]);
        auto* r = art::element(*card, "Row_" + name, {0, kTop - kRowStep * float(row)}, {1000, 42});
        art::label(*art::element(*r, "Label", {-340, 0}, {300, 42}), PadControls::caption(KeyBindings::ops()[row]), 28,
                   Color(1, 1, 1, 1), TextAlign::MiddleLeft)
            ->raycastTarget = false;
        for (size_t c = 0; c < ControlsPage::kColumns; ++c) {
            // The numbers restart for the pad: with two key slots, column 2 gives 2 % 2 + 1 = 1
            // and the object is named Pad1.
            const size_t n = c % KeyBindings::kSlots + 1;
            const std::string slotObject = (c < KeyBindings::kSlots ? "Slot" : "Pad") + std::to_string(n);
            eng::Text* caption = nullptr;
            auto* slot =
                art::panelButton(*r, slotObject, "", {kColumnX[c], 0}, {kSlotWidth, 38}, controls->slotColor, &caption);
            // Row and column travel as one number: with four columns, row 2 and column 3 give 2 *
            // 4 + 3 = 11. ControlsPage has to split it with the same kColumns.
            slot->addOnClick(eng::ClickBinding::call(*controls, "Choose", int(row * ControlsPage::kColumns + c)));
            controls->slotPanels[row][c] = slot->object().get<eng::Image>();
            controls->slotTexts[row][c] = caption;
        }
    }
    controls->statusText = art::label(*art::element(*card, "Status", {0, -204}, {1000, 36}), "", 24, art::hex(0xFFD166),
                                      TextAlign::MiddleCenter);
    controls->statusText->raycastTarget = false;
    auto* clear = art::panelButton(*card, "ClearButton", "CLEAR", {-130, -250}, {220, 44}, art::hex(0x6C757D));
    clear->addOnClick(eng::ClickBinding::call(*controls, "Clear"));
    auto* reset = art::panelButton(*card, "ResetButton", "RESET", {130, -250}, {220, 44}, art::hex(0x6C757D));
    reset->addOnClick(eng::ClickBinding::call(*controls, "Reset"));

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    // Anchored to the bottom left corner, so the position 120, 70 counts from there.
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, "ControlsClose");
}

}  // namespace scenes::menu
