#pragma once

namespace scenes::menu {
/// Builds the menu scene "MenuScene_KTB": camera, backdrops, the page switcher, the sound cues and
/// every page of MenuPageList.cpp.
void buildMenuScene();
}  // namespace scenes::menu
