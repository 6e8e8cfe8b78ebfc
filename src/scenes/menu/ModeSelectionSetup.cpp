#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/PageHandler.h"
#include "menu/ModeSelection.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Placeholder until the page's own set-up lands: its page object, its title and a way on.
void buildModeSelectionPage(MenuBuild& b) {
    auto* page = pageObject(b, "ModeSelection");
    page->add<ModeSelection>();
    b.pages.modeSelectionPage = page;
    auto* title = art::element(*page, "Title", {0, -80}, {900, 80}, {0.5f, 1.0f});
    art::label(*title, "CHOOSE A RACE", 56, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    art::panelButton(*page, "BackButton", "BACK", {-520, -300}, {200, 80}, art::hex(0x3A86FF))->addOnClick(eng::ClickBinding::call(b.pages, "Open_Menu"));
    art::panelButton(*page, "NextButton", "NEXT", {520, -300}, {200, 80}, art::hex(0x2DC653))->addOnClick(eng::ClickBinding::call(b.pages, "Open_Upgrade"));
}

}  // namespace scenes::menu
