#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

void buildMainMenuPage(MenuBuild&);
void buildModeSelectionPage(MenuBuild&);
void buildGaragePage(MenuBuild&);
void buildLevelSelectionPage(MenuBuild&);
void buildLobbyPage(MenuBuild&);
void buildStorePage(MenuBuild&);
void buildSettingsPage(MenuBuild&);
void buildProfilePage(MenuBuild&);

std::span<const PageBuilder> menuPages() {
    static const PageBuilder pages[] = {
        buildMainMenuPage, buildModeSelectionPage, buildGaragePage,   buildLevelSelectionPage,
        buildLobbyPage,    buildStorePage,         buildSettingsPage, buildProfilePage,
    };
    return pages;
}

}  // namespace scenes::menu
