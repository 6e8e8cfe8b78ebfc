#pragma once
// Where the best runs live: one file per level and race mode in the "ghosts" folder of the data
// folder (beside the preferences file, never in its keys), written crash-safely like the preferences;
// and the ghost's on/off setting, kept in that folder too. Without a data folder (a store in memory)
// nothing is kept and nothing is found.
#include <filesystem>
#include <optional>

#include "race/GhostRun.h"

class GhostStore {
public:
    /// `<data folder>/ghosts`, or nothing when the preferences store has no file.
    static std::optional<std::filesystem::path> folder();
    /// `level-3-six.ghost` in the folder.
    static std::optional<std::filesystem::path> fileFor(int level, GameManager::playVs mode);

    /// The best run of the level and mode. Absent: nothing, quietly. A file that cannot be used is set
    /// aside as `FILE.corrupt-<UTC time>` with one log line, and nothing is returned.
    static std::optional<GhostRun> load(int level, GameManager::playVs mode);
    /// The best time of the level and mode (from its file), if any.
    static std::optional<float> bestTime(int level, GameManager::playVs mode);
    /// Keeps `run` as the best of its level and mode when it is faster than the one kept (or none is).
    /// True when it was written.
    static bool offer(const GhostRun& run);

    /// Whether the ghost rides in races (on unless switched off).
    static bool enabled();
    static void setEnabled(bool on);
};
