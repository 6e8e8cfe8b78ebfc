#include "race/GhostStore.h"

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

std::optional<fs::path> GhostStore::fileFor(int level, GameManager::playVs mode) {
    auto dir = folder();
    if (!dir) return std::nullopt;
    return *dir / ("level-" + std::to_string(level) + "-" + raceModeName(mode) + ".ghost");
}

std::optional<GhostRun> GhostStore::load(int level, GameManager::playVs mode) {
    auto file = fileFor(level, mode);
    if (!file) return std::nullopt;
    std::string bytes, err;
    bool exists = false;
    if (!eng::readWholeFile(*file, bytes, exists, err, GhostRun::kMaxFileBytes)) {
        if (exists) setAside(*file, err);
        return std::nullopt;
    }
    GhostRun run;
    if (!GhostRun::decode(bytes, run, err)) {
        setAside(*file, err);
        return std::nullopt;
    }
    if (run.level != level || run.mode != mode) {
        setAside(*file, "it holds level " + std::to_string(run.level) + " " + raceModeName(run.mode));
        return std::nullopt;
    }
    return run;
}

std::optional<float> GhostStore::bestTime(int level, GameManager::playVs mode) {
    auto run = load(level, mode);
    if (!run) return std::nullopt;
    return run->time;
}

bool GhostStore::offer(const GhostRun& run) {
    auto file = fileFor(run.level, run.mode);
    if (!file || run.poses.empty() || !(run.time > 0)) return false;
    if (auto best = bestTime(run.level, run.mode); best && *best <= run.time) return false;
    if (!ensureFolder(file->parent_path())) return false;
    std::string err;
    if (!eng::writeFileDurably(*file, run.encode(), err)) {
        eng::log().error("ghost: the best run of level {} {} cannot be kept: {}", run.level, raceModeName(run.mode),
                         err);
        return false;
    }
    eng::log().info("ghost: a new best on level {} {}: {:.2f} s", run.level, raceModeName(run.mode), run.time);
    return true;
}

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
    auto j = nlohmann::json::parse(bytes, nullptr, false);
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
