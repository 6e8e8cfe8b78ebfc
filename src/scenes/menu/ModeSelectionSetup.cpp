/*
 * Builds the page on which the player picks how many riders a race has. A table row per mode
 * drives one loop, so the cards differ by their data alone. A press on a card calls a method of
 * the page's ModeSelection component, found by the name in the row, while BACK passes its name
 * through the button dispatcher. The loop also hands each card's slot to the MoveMe component on
 * the row, which slides them.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/ButtonNames.h"
#include "menu/MenuPageNames.h"
#include "menu/ModeSelection.h"
#include "menu/PageHandler.h"
#include "engine/ui/UIRect.h"
#include "scenes/menu/MenuPages.h"
#include "ui/ButtonAnimation.h"
#include "ui/MoveMe.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;

// `op` is the ModeSelection method a press calls. It is plain text, so renaming that method means
// changing the table by hand too.
struct Mode {
    const char* name;
    const char* op;
    int racers;
    const char* line;
    unsigned color;
};
// Row order is screen order, left to right. The loop below has its own literal 3, so a new row
// needs that bound and the card spacing changed with it.
constexpr Mode kModes[3] = {
    {"TwoPlayersCard", "TwoPlayers", 2, "WIN TO UNLOCK", 0x2DC653},
    {"FourPlayersCard", "FourPlayers", 4, "TOP 2 UNLOCK", 0x3A86FF},
    {"SixPlayersCard", "SixPlayers", 6, "TOP 3 UNLOCK", 0xE76F51},
};
}  // namespace

// The race mode: three cards (2, 4, 6 racers) that slide in from the left, each leading to the garage.
void buildModeSelectionPage(MenuBuild& b) {
    auto* page = pageObject(b, "ModeSelection");
    auto* modes = page->add<ModeSelection>();
    b.pages.add({.name = MenuPageNames::modeSelection, .object = page, .opened = &PageHandler::HideUpgradeEnvironment});
    auto* title = art::element(*page, "Title", {0, -80}, {900, 80}, {0.5f, 1.0f});
    art::label(*title, "CHOOSE A RACE", 60, Color(1, 1, 1, 1), TextAlign::MiddleCenter);

    auto* cards = art::element(*page, "Cards", {0, -10}, {1100, 380});
    auto* slide = cards->add<MoveMe>();
    slide->tweenTypee = MoveMe::TweenType::movable;
    slide->axis = MoveMe::MoveAxis::X;
    slide->x = -1500;
    slide->time = 0.45f;
    slide->easetype = eng::Ease::OutCubic;
    const auto icons = art::makeIconSet();
    for (int i = 0; i < 3; ++i) {
        const Mode& m = kModes[i];
        // Each card sits in a slot at the row's centre: the slide moves the slots, whose resting place is
        // local (0, 0), which is also where a page hidden mid-slide puts the first one.
        auto* slot = art::element(*cards, "Slot" + std::to_string(i), {0, 0}, {0, 0});
        // The offset sits on the card and not on the slot: i = 0, 1, 2 gives x = -360, 0, 360, and
        // cards 320 wide leave gaps of 40.
        auto* card = art::element(*slot, m.name, {-360.0f + 360.0f * float(i), 0}, {320, 380});
        art::panel(*card, art::cardColor());
        auto* band = art::element(*card, "Band", {0, 130}, {300, 104});
        // The band, like the labels and icons, ignores presses so that they fall through to the
        // card's own button.
        art::panel(*band, art::hex(m.color))->raycastTarget = false;
        auto* count = art::element(*band, "Count", {0, 0}, {300, 100});
        art::label(*count, std::to_string(m.racers), 84, Color(1, 1, 1, 1), TextAlign::MiddleCenter)->raycastTarget =
            false;
        auto* word = art::element(*card, "Racers", {0, 50}, {300, 40});
        art::label(*word, "RACERS", 34, Color(1, 1, 1, 1), TextAlign::MiddleCenter)->raycastTarget = false;
        // A row of racer icons: the player's and the riders'.
        auto* row = art::element(*card, "Icons", {0, -20}, {300, 48});
        for (int k = 0; k < m.racers; ++k) {
            const float step = 46.0f;
            // Centres the row for any number of racers: two stand at -23 and 23, six run from -115
            // to 115.
            auto* ic = art::element(*row, "Icon" + std::to_string(k),
                                    {(float(k) - float(m.racers - 1) * 0.5f) * step, 0}, {42, 42});
            // The first place takes picture 9 and the others take the picture of their own index,
            // so the set needs at least ten entries.
            art::image(*ic, icons[size_t(k == 0 ? 9 : k)], Color(1, 1, 1, 1))->raycastTarget = false;
        }
        auto* rule = art::element(*card, "Rule", {0, -75}, {300, 30});
        art::label(*rule, m.line, 22, Color(1, 1, 1, 0.85f), TextAlign::MiddleCenter)->raycastTarget = false;
        auto* go = art::panelButton(*card, "SelectButton", "RACE", {0, -140}, {220, 66}, art::hex(m.color));
        go->addOnClick(eng::ClickBinding::call(*modes, m.op));
        go->object().add<ButtonAnimation>();
        // The whole card takes the press too.
        card->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*modes, m.op));
        slide->button.push_back(slot);
    }

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    // Position {120, 70} counts from the page's lower left corner once the anchor is moved.
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, ButtonNames::back);
}

}  // namespace scenes::menu
