/*
 * Translates race modes to and from their names through one table, holds the process-wide start
 * overrides, and checks the level and bike overrides against loaded data. The overrides are handed
 * out by mutable reference, so a value written by one caller is what later readers get.
 */
#include "race/RaceStartOptions.h"

#include <utility>

#include "race/BikeData.h"
#include "race/LevelData.h"

namespace {
constexpr std::pair<GameManager::playVs, const char*> kModeNames[] = {
    {GameManager::playVs::onePlayer, "one"},
    {GameManager::playVs::twoPlayers, "two"},
    {GameManager::playVs::fourPlayers, "four"},
    {GameManager::playVs::sixPlayers, "six"},
};
}  // namespace

const char* raceModeName(GameManager::playVs mode) {
    for (auto& [m, name] : kModeNames)
        if (m == mode) return name;
    return "?";
}

std::optional<GameManager::playVs> raceModeFromName(std::string_view name) {
    for (auto& [m, n] : kModeNames)
        if (name == n) return m;
    return std::nullopt;
}

RaceStartOptions& raceStartOptions() {
    static RaceStartOptions o;
    return o;
}

std::string startOptionsError(const RaceStartOptions& opt, const std::vector<LevelData>& levels,
                              const BikeCatalog& catalog) {
    // An unset override passes unchecked. With 10 levels, 1 and 10 pass while 0 and 11 return the
    // message; a bad level is reported before the bike is looked at.
    if (opt.level && (*opt.level < 1 || *opt.level > int(levels.size())))
        return "--level " + std::to_string(*opt.level) + ": the levels are 1 to " + std::to_string(levels.size());
    if (opt.bike && (*opt.bike < 0 || *opt.bike >= int(catalog.bikes.size())))
        return "--bike " + std::to_string(*opt.bike) + ": the bikes are 0 to " +
               std::to_string(catalog.bikes.size() - 1);
    return {};
}
