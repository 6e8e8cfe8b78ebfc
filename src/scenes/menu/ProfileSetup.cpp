#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

// Placeholder until the profile page's own set-up lands: the page object shown over the main menu.
void buildProfilePage(MenuBuild& b) { pageObject(b, "AvatarSelectionPage"); }

}  // namespace scenes::menu
