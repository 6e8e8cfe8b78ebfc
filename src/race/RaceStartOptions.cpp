#include "race/RaceStartOptions.h"

#include "race/BikeData.h"
#include "race/LevelData.h"

RaceStartOptions& raceStartOptions() {
    static RaceStartOptions o;
    return o;
}

std::string startOptionsError(const RaceStartOptions& opt, const std::vector<LevelData>& levels,
                              const BikeCatalog& catalog) {
    if (opt.level && (*opt.level < 1 || *opt.level > int(levels.size())))
        return "--level " + std::to_string(*opt.level) + ": the levels are 1 to " + std::to_string(levels.size());
    if (opt.bike && (*opt.bike < 0 || *opt.bike >= int(catalog.bikes.size())))
        return "--bike " + std::to_string(*opt.bike) + ": the bikes are 0 to " + std::to_string(catalog.bikes.size() - 1);
    return {};
}
