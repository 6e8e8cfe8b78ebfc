#pragma once
// Where the game keeps its progress: the XDG data folder plus the game's own folder, unless the
// command line names another (tests and automated runs always do).
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// $XDG_DATA_HOME/<gameFolder> when XDG_DATA_HOME is set to an absolute path, else
/// $HOME/.local/share/<gameFolder> (the home folder from the user database when HOME is unset).
/// Only computes the path; creates nothing.
std::filesystem::path defaultDataDir(const std::string& gameFolder);

/// The data folder to use, as prepareDataDir() names it, without creating anything.
bool resolveDataDir(const std::optional<std::filesystem::path>& override, const std::string& gameFolder,
                    std::filesystem::path& out, std::string& error);

/// The data folder to use: `override` (the --data-dir option, made absolute) when given, else
/// defaultDataDir(gameFolder). Creates it when missing. Returns false with `error` set when it cannot
/// be created or is not a folder; `out` is still set to the folder that was wanted.
bool prepareDataDir(const std::optional<std::filesystem::path>& override, const std::string& gameFolder,
                    std::filesystem::path& out, std::string& error);

}  // namespace eng
