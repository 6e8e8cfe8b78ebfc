#include "lobby/Multiplayerpage.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Placeholder until the lobby's own set-up lands: the page object the level selection opens.
void buildLobbyPage(MenuBuild& b) { pageObject(b, "MultiplayerPage")->add<Multiplayerpage>(); }

}  // namespace scenes::menu
