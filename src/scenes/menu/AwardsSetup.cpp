/*
 * Builds the menu's awards page: registers it with the buttons that open and close it, then lays
 * out a card for each entry of Awards::List() in a centred grid. The parts of each card are stored
 * in the AwardsPage component in list order, so a card's index is also its award's. Name, hint and
 * icon are set here, while the progress text starts empty.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/AwardsPage.h"
#include "menu/ButtonNames.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "progress/Awards.h"
#include "scenes/AwardIcons.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;
// Five cards of 214 with four gaps of 8 take 1102 of the panel's 1150, so a sixth column would not
// fit.
constexpr int kColumns = 5;
constexpr glm::vec2 kCard{214, 142};
// kBar sizes the track and the fill and is also given to the page as barWidth, so all three agree
// on what a full bar is.
constexpr float kGap = 8, kBar = 176;
}  // namespace

// The store's AWARDS: a card per award, lit when earned, with its progress.
void buildAwardsPage(MenuBuild& b) {
    auto* page = pageObject(b, "AwardsPage");
    auto* awards = page->add<AwardsPage>();
    // Closing goes back to the store page instead of leaving no page open.
    b.pages.add({.name = "Awards",
                 .object = page,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 .close = [](PageHandler& h) { h.open(MenuPageNames::store); },
                 .openButtons = {ButtonNames::achievement},
                 .closeButtons = {"AwardsClose"}});
    const ShippedData data = shippedData();
    awards->sizes = {.levels = data.levels, .bikes = int(data.bikeNames.size())};
    awards->barWidth = kBar;

    // Its bottom stays above the BACK button in the corner.
    auto* card = art::element(*page, "Panel", {0, 20}, {1150, 540});
    art::panel(*card, art::cardColor());
    art::label(*art::element(*card, "Title", {0, 236}, {1000, 52}), "AWARDS", 42, Color(1, 1, 1, 1),
               TextAlign::MiddleCenter);
    const auto& list = Awards::List();
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns, col = i % kColumns;
        // The last row may be short and is centred on its own count: with 12 awards it holds 2
        // cards, at x -111 and 111.
        const int inRow = std::min(kColumns, count - row * kColumns);
        const float x = (float(col) - 0.5f * float(inRow - 1)) * (kCard.x + kGap);
        // Rows sit at 120, -30 and -180. The third ends at -251, inside the panel's lower edge at
        // -270, so the layout holds 15 awards; a fourth row would fall outside.
        const float y = 120.0f - float(row) * (kCard.y + kGap);
        const auto& a = list[size_t(i)];
        // The award's id makes the object's name, so ids must differ for cards to be told apart by
        // name.
        auto* o = art::element(*card, std::string("Award_") + a.id, {x, y}, kCard);
        AwardsPage::Card c;
        c.back = art::panel(*o, Color(1, 1, 1, 1));
        c.back->raycastTarget = false;
        c.icon = art::image(*art::element(*o, "Icon", {0, 38}, {56, 56}), scenes::awardIcon(a), Color(1, 1, 1, 1));
        c.icon->raycastTarget = false;
        c.name = art::label(*art::element(*o, "Name", {0, -8}, {206, 28}), a.name, 19, Color(1, 1, 1, 1),
                            TextAlign::MiddleCenter);
        c.hint = art::label(*art::element(*o, "Hint", {0, -30}, {206, 22}), a.hint, 13, Color(1, 1, 1, 1),
                            TextAlign::MiddleCenter, false);
        c.progress = art::label(*art::element(*o, "Progress", {0, -49}, {206, 24}), "", 17, Color(1, 1, 1, 1),
                                TextAlign::MiddleCenter);
        auto* track = art::element(*o, "Bar", {0, -63}, {kBar, 6});
        art::panel(*track, Color(1, 1, 1, 0.12f))->raycastTarget = false;
        // The fill grows from the bar's left end.
        auto* fill = art::element(*track, "Fill", {0, 0}, {kBar, 6}, {0, 0.5f}, {0, 0.5f});
        art::panel(*fill, art::hex(0xFFB703))->raycastTarget = false;
        c.barFill = fill;
        awards->cards.push_back(c);
    }

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    // Anchored to the page's bottom left corner, so the position above counts from there and not
    // from the middle.
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    // Has to stay the same name as in closeButtons above.
    namedButton(b, back, "AwardsClose");
}

}  // namespace scenes::menu
