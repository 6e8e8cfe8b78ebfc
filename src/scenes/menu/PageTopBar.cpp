/*
 * Lays out the strip from three anchors, so its ends keep to the corners and its title to the
 * middle as the page's width changes. Both buttons send names to the dispatcher. The balance
 * starts as "0" and is handed back for the caller to fill in.
 */
#include "menu/ButtonNames.h"
#include "scenes/menu/PageTopBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Returns the same button so that the call nests inside namedButton. The button's object must
// already have a UIRect.
eng::Button* anchored(eng::Button* b, glm::vec2 anchor) {
    b->object().get<eng::UIRect>()->anchor = anchor;
    return b;
}

eng::Text* buildPageTopBar(MenuBuild& b, eng::SceneObject& page, const std::string& title, const std::string& backName,
                           const std::string& coinTextName) {
    const eng::Color white(1, 1, 1, 1);
    // Escape presses a page's "BackButton".
    namedButton(
        b, anchored(art::panelButton(page, "BackButton", "BACK", {110, -56}, {170, 70}, art::hex(0x3A86FF)), {0, 1}),
        backName.c_str());
    art::label(*art::element(page, "Title", {0, -56}, {600, 70}, {0.5f, 1.0f}), title, 48, white,
               eng::TextAlign::MiddleCenter);
    auto* coins = art::element(page, "Coins", {-215, -56}, {240, 64}, {1, 1});
    art::panel(*coins, eng::Color(0, 0, 0, 0.45f));
    art::coinIcon(*coins, {-88, 0}, 40);
    // The text spans -65 to 105, which leaves 3 units between it and the 40-unit coin centred at
    // -88.
    auto* balance = art::label(*art::element(*coins, coinTextName, {20, 0}, {170, 50}), "0", 30, white,
                               eng::TextAlign::MiddleRight);
    namedButton(b, anchored(art::panelButton(page, "Store", "+", {-50, -56}, {64, 64}, art::hex(0x2DC653)), {1, 1}),
                ButtonNames::store);
    return balance;
}

}  // namespace scenes::menu
