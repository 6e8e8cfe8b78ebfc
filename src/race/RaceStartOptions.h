#pragma once
// A development start's overrides of the race scene's set-up values (--level, --bike, --mode), and
// their check against the data the race scene loads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "race/GameManager.h"

struct LevelData;
struct BikeCatalog;

/// They apply to every load of the race scene in the run.
struct RaceStartOptions {
    std::optional<int> level;  // counting from 1
    std::optional<int> bike;  // garage index, counting from 0
    std::optional<GameManager::playVs> mode;
    /// A level file raced instead of a built-in level (--level-file); empty: none.
    std::string levelFile;
};

/// The race mode's name on the command line and in a headless race's result: "one", "two", "four", "six".
const char* raceModeName(GameManager::playVs mode);
/// The mode a name of raceModeName stands for; nothing for any other text.
std::optional<GameManager::playVs> raceModeFromName(std::string_view name);

RaceStartOptions& raceStartOptions();

/// Empty when every override names something the data holds; otherwise one message naming the flag
/// and the range it takes.
std::string startOptionsError(const RaceStartOptions& options, const std::vector<LevelData>& levels,
                              const BikeCatalog& catalog);
