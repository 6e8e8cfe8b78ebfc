#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Every page of the menu scene, one line each, in drawing order: later pages draw over earlier ones.
// A page's builder lives in its own set-up file and registers the page with the page switcher.
#define DR_MENU_PAGES(PAGE)       \
    PAGE(buildMainMenuPage)       \
    PAGE(buildModeSelectionPage)  \
    PAGE(buildGaragePage)         \
    PAGE(buildLevelSelectionPage) \
    PAGE(buildLobbyPage)          \
    PAGE(buildStorePage)          \
    PAGE(buildLeaderboardPage)    \
    PAGE(buildAwardsPage)         \
    PAGE(buildSettingsPage)       \
    PAGE(buildControlsPage)       \
    PAGE(buildReadingPages)       \
    PAGE(buildProfilePage)

#define DR_DECLARE_PAGE(builder) void builder(MenuBuild&);
DR_MENU_PAGES(DR_DECLARE_PAGE)

std::span<const PageBuilder> menuPages() {
#define DR_LIST_PAGE(builder) builder,
    static const PageBuilder pages[] = {DR_MENU_PAGES(DR_LIST_PAGE)};
    return pages;
}

}  // namespace scenes::menu
