#pragma once
// A development start's overrides of the race scene's set-up values (--level, --bike, --mode), and
// their check against the data the race scene loads.
#include <optional>
#include <string>
#include <vector>

struct LevelData;
struct BikeCatalog;

/// They apply to every load of the race scene in the run.
struct RaceStartOptions {
    std::optional<int> level;  // counting from 1
    std::optional<int> bike;   // garage index, counting from 0
    std::optional<int> mode;   // 0 one racer, 1 two, 2 four, 3 six
};

RaceStartOptions& raceStartOptions();

/// Empty when every override names something the data holds; otherwise one message naming the flag
/// and the range it takes.
std::string startOptionsError(const RaceStartOptions& options, const std::vector<LevelData>& levels,
                              const BikeCatalog& catalog);
