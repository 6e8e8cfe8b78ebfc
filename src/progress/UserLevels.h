#pragma once
// The player's own levels: one level file each in the "levels" folder of the data folder
// (`levels/NAME.json`), written crash-safely like the preferences. A level's name is its file's name,
// checked before it is ever joined to the folder, so no name reaches outside it. Without a data folder
// (a store in memory) there are none and nothing is kept.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "race/LevelData.h"

class UserLevels {
public:
    static constexpr size_t kMaxLevels = 200;
    static constexpr size_t kMaxNameLength = 32;
    /// A name a player may give: 1-32 characters of letters, digits, space, '-' and '_', not starting with
    /// a space; it is also the file's name (`levels/NAME.json` in the data folder), never a path.
    static bool validName(std::string_view name);
    /// The data folder's `levels` folder, or nothing when the store has no file (a throwaway store).
    static std::optional<std::filesystem::path> folder();
    /// The user levels there, by name (sorted, case-insensitively), only files with a valid name; at
    /// most kMaxLevels of them.
    static std::vector<std::string> names();
    /// Reads the level called `name` through the level loader; false with `error` (one line) when the
    /// name is not valid, there is no such level or its file is refused.
    static bool load(const std::string& name, LevelData& out, std::string& error);
    /// Writes crash-safely (the engine's DurableFile, as the preferences); refuses a bad name or a level
    /// the loader would refuse, and a new name past kMaxLevels. The file's `name` field is `name`, and
    /// its reward 0: a player's level pays nothing.
    static bool save(const std::string& name, const LevelData& level, std::string& error);
    /// Deletes the level's file; true when there was one and it is gone.
    static bool remove(const std::string& name);
};
