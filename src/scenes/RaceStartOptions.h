#pragma once
#include <optional>

namespace scenes {

/// A development start's overrides of the race scene's set-up values (--level, --bike, --mode). They
/// apply to every load of the race scene in the run.
struct RaceStartOptions {
    std::optional<int> level;  // counting from 1
    std::optional<int> bike;   // garage index, counting from 0
    std::optional<int> mode;   // 0 one racer, 1 two, 2 four, 3 six
};

RaceStartOptions& raceStartOptions();

}  // namespace scenes
