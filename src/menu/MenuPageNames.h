#pragma once
// The names of the menu pages that code outside their own set-up opens or closes (see PageHandler).
// A page that only its buttons open needs no line here.
namespace MenuPageNames {
inline constexpr const char* menu = "Menu";
inline constexpr const char* modeSelection = "ModeSelectionPage";
inline constexpr const char* upgrade = "Upgrade";
inline constexpr const char* levelSelection = "LevelSelection";
inline constexpr const char* store = "Store";
}  // namespace MenuPageNames
