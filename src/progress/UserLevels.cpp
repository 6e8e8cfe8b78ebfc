/*
 * Stores each of the player's levels as a JSON file in a folder beside the preferences file. Load,
 * save and remove turn a name into a path through fileOf, which yields nothing for a bad name or a
 * store without a file. What save writes has first passed the same loader family that load relies
 * on. Listing reads the folder afresh on each call, so no index has to be kept in step with the
 * files.
 */
#include "progress/UserLevels.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/prefs/DurableFile.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kExtension = ".json";

// ASCII only, whatever the locale: the name is a file's name on every system.
bool nameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
}

// Case-insensitive order, ties broken by the exact bytes so that the order is total.
bool nameBefore(const std::string& a, const std::string& b) {
    // The cast comes first because std::tolower is undefined for a negative char other than EOF.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    const bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                   [&](char x, char y) { return lower(x) < lower(y); });
    // When neither name comes first without regard to case, they differ at most in case and the
    // bytes decide: "Abc" goes before "abc". Without this step such a pair would count as equal
    // and std::sort could list it in either order.
    return less || (!more && a < b);
}

std::optional<fs::path> fileOf(const std::string& name) {
    auto dir = UserLevels::folder();
    // The name is checked here as well as in load and save, because remove relies on this check
    // alone.
    if (!dir || !UserLevels::validName(name)) return std::nullopt;
    return *dir / (name + kExtension);
}
}  // namespace

bool UserLevels::validName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && name.front() != ' ' &&
           std::all_of(name.begin(), name.end(), nameChar);
}

std::optional<fs::path> UserLevels::folder() {
    const fs::path& prefs = eng::Prefs::current().file();
    if (prefs.empty()) return std::nullopt;
    return prefs.parent_path() / "levels";
}

std::vector<std::string> UserLevels::names() {
    std::vector<std::string> out;
    auto dir = folder();
    if (!dir) return out;
    std::error_code ec;
    fs::directory_iterator it(*dir, ec), end;
    // The error_code overloads do not throw. A folder that does not exist yet sets ec at
    // construction and gives an empty list; an error midway ends the loop and keeps the names
    // found so far.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // Kept apart from ec, so that one entry whose type cannot be read is skipped without
        // ending the listing.
        std::error_code typeError;
        if (p.extension() != kExtension || !it->is_regular_file(typeError)) continue;
        std::string stem = p.stem().string();
        if (validName(stem)) out.push_back(std::move(stem));
    }
    // Sorted before the cut below, since a directory is walked in no particular order and the same
    // names should stay listed each time.
    std::sort(out.begin(), out.end(), nameBefore);
    if (out.size() > kMaxLevels) {
        eng::log().warn("levels: {} holds {} levels; the first {} by name are listed", dir->string(), out.size(),
                        kMaxLevels);
        out.resize(kMaxLevels);
    }
    return out;
}

bool UserLevels::load(const std::string& name, LevelData& out, std::string& error) {
    if (!validName(name)) {
        // The refused name may be of any length, so the message quotes only its first 32 bytes.
        error = "levels: \"" + name.substr(0, kMaxNameLength) + "\" is not a level name";
        return false;
    }
    auto file = fileOf(name);
    if (!file) {
        error = "levels: no data folder to read \"" + name + "\" from";
        return false;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        error = "levels: there is no level \"" + name + "\"";
        return false;
    }
    return loadLevelFile(*file, out, error);
}

bool UserLevels::save(const std::string& name, const LevelData& level, std::string& error) {
    if (!validName(name)) {
        error = "the name must be 1 to 32 letters, digits, spaces, '-' or '_', not starting with a space";
        return false;
    }
    auto file = fileOf(name);
    if (!file) {
        error = "there is no data folder to keep levels in";
        return false;
    }
    // The name and reward are changed on a copy; the caller's level stays as it was.
    LevelData kept = level;
    kept.name = name;
    kept.reward = 0;
    const std::string text = levelFileText(kept);
    // The loader is the judge: what it would refuse is never written.
    LevelData check;
    if (!loadLevelText(text, name + kExtension, check, error)) return false;
    std::error_code ec;
    // The limit applies to new names only: with 200 levels kept, saving over one of them still
    // works. As names() stops at 200, a fuller folder also counts as 200 here.
    if (!fs::exists(*file, ec)) {
        const auto all = names();
        if (all.size() >= kMaxLevels) {
            error = "there are " + std::to_string(kMaxLevels) + " levels already; delete one to keep another";
            return false;
        }
    }
    // The first save creates the folder; one that already exists is not an error.
    fs::create_directories(file->parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + file->parent_path().string() + ": " + ec.message();
        return false;
    }
    if (!eng::writeFileDurably(*file, text, error)) return false;
    eng::log().info("levels: \"{}\" kept ({} segments)", name, kept.segments.size());
    return true;
}

bool UserLevels::remove(const std::string& name) {
    auto file = fileOf(name);
    if (!file) return false;
    std::error_code ec;
    // A file that is not there gives false with ec clear, so only a real failure to delete is
    // logged.
    const bool removed = fs::remove(*file, ec);
    if (ec) eng::log().error("levels: \"{}\" cannot be deleted: {}", name, ec.message());
    return removed && !ec;
}
