#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/PageHandler.h"

#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Placeholder until the page's own set-up lands: its page object, its title and a way on.
void buildMainMenuPage(MenuBuild& b) {
    auto* page = pageObject(b, "MainMenu");
    
    b.pages.menuPage = page;
    auto* title = art::element(*page, "Title", {0, -80}, {900, 80}, {0.5f, 1.0f});
    art::label(*title, "DIRT RUSH", 56, eng::Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    art::panelButton(*page, "PlayButton", "PLAY", {0, -120}, {320, 110}, art::hex(0x2DC653))->addOnClick(eng::ClickBinding::call(b.pages, "Open_ModeSelectionPage"));
}

}  // namespace scenes::menu
