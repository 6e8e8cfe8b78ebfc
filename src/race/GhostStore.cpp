/*
 * Keeps the best run of each track and mode in a file of its own, and the ghost's on/off setting
 * in a small JSON file beside them. Nothing is cached: load(), bestTime() and enabled() go to the
 * disk at each call. offer() asks bestTime(), which goes through load(), so an unusable file is
 * dealt with before a new best is written under its name. A key from levelKey() or userLevelKey()
 * together with the mode picks the file.
 */
#include "race/GhostStore.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Prefs.h"
#include "race/RaceStartOptions.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kSettingsFile = "ghost-settings.json";
constexpr size_t kMaxSettingsBytes = 4096;  // the setting is one short line

bool ensureFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) eng::log().error("ghost: cannot make the folder {}: {}", dir.string(), ec.message());
    return !ec;
}

// A file that cannot be used goes aside (never over anything), said in one line.
void setAside(const fs::path& file, const std::string& why) {
    std::string err;
    if (auto moved = eng::moveAsideDamaged(file, err))
        eng::log().warn("ghost: {} is damaged ({}); kept aside as {}", file.string(), why, moved->filename().string());
    else
        eng::log().error("ghost: {} is damaged ({}) and cannot be moved aside: {}", file.string(), why, err);
}
}  // namespace

std::optional<fs::path> GhostStore::folder() {
    const fs::path& prefs = eng::Prefs::current().file();
    if (prefs.empty()) return std::nullopt;
    return prefs.parent_path() / "ghosts";
}

std::string GhostStore::levelKey(int level) { return "level-" + std::to_string(level); }

std::string GhostStore::userLevelKey(const std::string& name, const LevelData& level) {
    // The track is what the rider meets: the theme and the segments, not the name, number or pay.
    LevelData track;
    // The fixed number, and the defaults left in the other fields, keep them out of the hash:
    // renumbering a level or changing its pay keeps its best run.
    track.number = 1;
    track.theme = level.theme;
    track.segments = level.segments;
    uint32_t hash = 2166136261u;  // FNV-1a
    // Without the cast a byte from 0x80 up would be sign-extended where char is signed, and would
    // flip the upper bits of the hash.
    for (char c : levelFileText(track)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return "user-" + name + "-" + hex;
}

std::optional<fs::path> GhostStore::fileFor(const std::string& key, GameManager::playVs mode) {
    auto dir = folder();
    // The key is a file name of the game's own making (a user level's name is checked by its store).
    if (!dir || key.empty() || key.find('/') != std::string::npos || key.find("..") != std::string::npos)
        return std::nullopt;
    return *dir / (key + "-" + raceModeName(mode) + ".ghost");
}

std::optional<GhostRun> GhostStore::load(const std::string& key, GameManager::playVs mode) {
    auto file = fileFor(key, mode);
    if (!file) return std::nullopt;
    std::string bytes, err;
    bool exists = false;
    // A missing file and an unreadable one both end here; `exists` tells them apart, so only a
    // file that is there is set aside.
    if (!eng::readWholeFile(*file, bytes, exists, err, GhostRun::kMaxFileBytes)) {
        if (exists) setAside(*file, err);
        return std::nullopt;
    }
    GhostRun run;
    if (!GhostRun::decode(bytes, run, err)) {
        setAside(*file, err);
        return std::nullopt;
    }
    // A built-in level's run names its level; a player's level races under whatever number follows
    // the built-in ones, so its key alone tells its track.
    const bool builtIn = key.rfind("level-", 0) == 0;
    // A file that decodes well can still sit under the wrong name: a run of level 4 stored as
    // level-3 is refused here, and so is one of another mode.
    if ((builtIn && levelKey(run.level) != key) || run.mode != mode) {
        setAside(*file, "it holds level " + std::to_string(run.level) + " " + raceModeName(run.mode));
        return std::nullopt;
    }
    return run;
}

std::optional<float> GhostStore::bestTime(const std::string& key, GameManager::playVs mode) {
    auto run = load(key, mode);
    if (!run) return std::nullopt;
    return run->time;
}

bool GhostStore::offer(const std::string& key, const GhostRun& run) {
    auto file = fileFor(key, run.mode);
    // Written as !(time > 0) so that NaN is refused along with zero and negative times.
    if (!file || run.poses.empty() || !(run.time > 0)) return false;
    // A tie keeps the older run: with 61.2 stored, another 61.2 is refused and 61.1 goes on to be
    // written.
    if (auto best = bestTime(key, run.mode); best && *best <= run.time) return false;
    if (!ensureFolder(file->parent_path())) return false;
    std::string err;
    if (!eng::writeFileDurably(*file, run.encode(), err)) {
        eng::log().error("ghost: the best run of {} {} cannot be kept: {}", key, raceModeName(run.mode), err);
        return false;
    }
    eng::log().info("ghost: a new best on {} {}: {:.2f} s", key, raceModeName(run.mode), run.time);
    return true;
}

// Each failure answers true, the default. Once a damaged setting has been moved aside, later calls
// find no file and stay quiet.
bool GhostStore::enabled() {
    auto dir = folder();
    if (!dir) return true;
    const fs::path file = *dir / kSettingsFile;
    std::string bytes, err;
    bool exists = false;
    if (!eng::readWholeFile(file, bytes, exists, err, kMaxSettingsBytes)) {
        if (exists) setAside(file, err);
        return true;
    }
    // The last argument turns exceptions off: bad text comes back as a discarded value, which is
    // tested first below.
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    // contains() has to come before the lookup, because operator[] on a non-const object inserts a
    // missing key.
    if (j.is_discarded() || !j.is_object() || !j.contains("show") || !j["show"].is_boolean()) {
        setAside(file, "not a settings object with \"show\": true or false");
        return true;
    }
    return j["show"].get<bool>();
}

void GhostStore::setEnabled(bool on) {
    auto dir = folder();
    if (!dir || !ensureFolder(*dir)) return;
    std::string err;
    if (!eng::writeFileDurably(*dir / kSettingsFile, nlohmann::json{{"show", on}}.dump() + "\n", err))
        eng::log().error("ghost: the ghost setting cannot be kept: {}", err);
}
