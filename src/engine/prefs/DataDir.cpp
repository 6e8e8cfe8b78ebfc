/*
 * Works out the folder for the game's data and, on request, creates it. An override wins over
 * XDG_DATA_HOME, which wins over the home folder. resolveDataDir only computes the path;
 * prepareDataDir builds on it and touches the disk.
 */
#include "engine/prefs/DataDir.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace eng {
namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // The call returns 0 with found left null when the user has no entry, so both are checked.
    // pw_dir points into buf, and the returned path copies it before buf is freed.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return fs::current_path();
}

}  // namespace

fs::path defaultDataDir(const std::string& gameFolder) {
    // The XDG rules say a relative value is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / gameFolder;
    return homeFolder() / ".local" / "share" / gameFolder;
}

bool resolveDataDir(const std::optional<fs::path>& override, const std::string& gameFolder, fs::path& out,
                    std::string& error) {
    std::error_code ec;
    out = override ? fs::absolute(*override, ec) : defaultDataDir(gameFolder);
    if (ec) {
        // Only the override branch can set ec, so override holds a value here.
        out = *override;
        error = "cannot resolve the data folder " + out.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool prepareDataDir(const std::optional<fs::path>& override, const std::string& gameFolder, fs::path& out,
                    std::string& error) {
    if (!resolveDataDir(override, gameFolder, out, error)) return false;
    std::error_code ec;
    fs::create_directories(out, ec);
    // An error from creation short-circuits the folder test, which would otherwise overwrite ec
    // and lose the reason.
    if (ec || !fs::is_directory(out, ec)) {
        error = "cannot create the data folder " + out.string() + (ec ? ": " + ec.message() : ": not a folder");
        return false;
    }
    return true;
}

}  // namespace eng
