#pragma once
// Where the best runs live: one file per track and race mode in the "ghosts" folder of the data
// folder (beside the preferences file, never in its keys), written crash-safely like the preferences;
// and the ghost's on/off setting, kept in that folder too. Without a data folder (a store in memory)
// nothing is kept and nothing is found.
#include <filesystem>
#include <optional>
#include <string>

#include "race/GhostRun.h"
#include "race/LevelData.h"

class GhostStore {
public:
    /// `<data folder>/ghosts`, or nothing when the preferences store has no file.
    static std::optional<std::filesystem::path> folder();

    /// Which track a best run belongs to: the name of its files without the mode. A built-in level by
    /// its number ("level-3"); a player's level by its name and its track ("user-NAME-1a2b3c4d"), so that
    /// an edited track starts without a best run and a run is never ridden on a track it was not made on
    /// (a level saved under a new name starts afresh too).
    static std::string levelKey(int level);
    static std::string userLevelKey(const std::string& name, const LevelData& level);
    /// `level-3-six.ghost` in the folder.
    static std::optional<std::filesystem::path> fileFor(const std::string& key, GameManager::playVs mode);

    /// The best run of the track and mode. Absent: nothing, quietly. A file that cannot be used is set
    /// aside as `FILE.corrupt-<UTC time>` with one log line, and nothing is returned.
    static std::optional<GhostRun> load(const std::string& key, GameManager::playVs mode);
    /// The best time of the track and mode (from its file), if any.
    static std::optional<float> bestTime(const std::string& key, GameManager::playVs mode);
    /// Keeps `run` as the best of its track `key` and mode when it is faster than the one kept (or none
    /// is). True when it was written.
    static bool offer(const std::string& key, const GhostRun& run);

    /// Whether the ghost rides in races (on unless switched off).
    static bool enabled();
    static void setEnabled(bool on);
};
