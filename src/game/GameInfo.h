#pragma once

namespace game {
/// The game's name as the window title and the help text show it.
inline constexpr const char* kGameName = "Dirt Rush";
/// The game's version. Replays carry it and are refused by any other version: raise it with every
/// change that can alter how a race runs (physics, riders, timing, the race scene's set-up).
inline constexpr const char* kGameVersion = "1.0.0";
/// Folder under the data directory that holds the game's progress.
inline constexpr const char* kDataFolder = "dirt-rush";
}  // namespace game
