#pragma once

namespace game {
/// The game's name as the window title and the help text show it.
inline constexpr const char* kGameName = "Dirt Rush";
/// Folder under the data directory that holds the game's progress.
inline constexpr const char* kDataFolder = "dirt-rush";
}  // namespace game
