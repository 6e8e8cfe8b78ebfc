/*
 * Builds the records page, a fixed set of rows that LeaderboardPage fills and reuses as the player
 * turns its pages. The builder gives that component the level count, the bike names and pointers
 * to the row texts, row buttons, empty message and page number. RACE and the two arrows call
 * LeaderboardPage directly, while BACK goes by name through the page handler, which returns to the
 * store.
 */
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/LeaderboardPage.h"
#include "menu/ButtonNames.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;
// Seven is what the card holds: the last row is centred at 160 - 6 * 56 = -176 and ends at -202,
// and the arrows below begin at -210.
constexpr int kRows = 7;
}  // namespace

// The store's LEADERS: the player's records, a row per level and race size, each with a RACE button.
void buildLeaderboardPage(MenuBuild& b) {
    auto* page = pageObject(b, "LeaderboardPage");
    auto* board = page->add<LeaderboardPage>();
    b.pages.add({.name = "Leaderboard",
                 .object = page,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 .close = [](PageHandler& h) { h.open(MenuPageNames::store); },
                 .openButtons = {ButtonNames::leaderBoard},
                 .closeButtons = {"LeaderboardClose"}});
    ShippedData data = shippedData();
    board->levelCount = data.levels;
    // Moved out of the local copy, so data.bikeNames must not be read after this.
    board->bikeNames = std::move(data.bikeNames);

    // Its bottom stays above the BACK button in the corner.
    auto* card = art::element(*page, "Panel", {0, 20}, {1100, 540});
    art::panel(*card, art::cardColor());
    art::label(*art::element(*card, "Title", {0, 232}, {1000, 56}), "YOUR RECORDS", 46, Color(1, 1, 1, 1),
               TextAlign::MiddleCenter);
    for (int k = 0; k < kRows; ++k) {
        const float y = 160.0f - 56.0f * float(k);
        auto* row = art::element(*card, "Row" + std::to_string(k), {0, y}, {1040, 52});
        art::panel(*row, Color(1, 1, 1, 0.06f));
        // Texts and buttons are added in the same order, so index k means the same row in both
        // lists.
        board->rowTexts.emplace_back(art::label(*art::element(*row, "Text", {-80, 0}, {860, 52}), "", 22,
                                                Color(1, 1, 1, 0.95f), TextAlign::MiddleLeft));
        auto* race = art::panelButton(*row, "RaceButton", "RACE", {450, 0}, {130, 44}, art::hex(0x2DC653));
        // k is the row's place on the screen, 0 to 6, and stays the same whichever page of records
        // is shown.
        race->addOnClick(eng::ClickBinding::call(*board, "RaceRow", k));
        board->rowButtons.emplace_back(&race->object());
    }
    // Lies in the same area as the rows, so it is meant for a list without records.
    auto* empty = art::element(*card, "Empty", {0, 30}, {1000, 120});
    board->emptyText = art::label(*empty, "NO RECORDS YET\nFINISH A RACE IN THE TOP PLACES TO SET ONE", 28,
                                  Color(1, 1, 1, 0.85f), TextAlign::MiddleCenter);
    board->pageNumber = art::label(*art::element(*card, "PageNumber", {0, -236}, {200, 40}), "", 24,
                                   Color(1, 1, 1, 0.8f), TextAlign::MiddleCenter);
    art::panelButton(*card, "PreviousButton", "<", {-200, -236}, {90, 52}, art::hex(0x495057))
        ->addOnClick(eng::ClickBinding::call(*board, "PreviousPage"));
    art::panelButton(*card, "NextButton", ">", {200, -236}, {90, 52}, art::hex(0x495057))
        ->addOnClick(eng::ClickBinding::call(*board, "NextPage"));

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    // Measured from the bottom left corner of the page, outside the card.
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, "LeaderboardClose");
}

}  // namespace scenes::menu
