/*
 * Builds a race request from the race scene's set-up values or from a replay's data, and holds the
 * single pending request shared by the whole process. KeepToProgress edits a finished request in
 * place, level first and then bike. It needs the mode set beforehand, because the racer count
 * drawn from it selects the unlock record.
 */
#include "race/RaceRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "progress/BikeOwnership.h"
#include "progress/LevelUnlocks.h"
#include "race/RaceStartOptions.h"

std::optional<RaceRequest>& RaceRequest::pending() {
    static std::optional<RaceRequest> request;
    return request;
}

RaceRequest RaceRequest::FromSetUp(int levelNumber, int bikeNumber, GameManager::playVs mode) {
    RaceRequest r;
    r.source = Source::setUp;
    r.mode = mode;
    r.level = levelNumber;
    r.levelFile = raceStartOptions().levelFile;
    // Bike 1 of the set-up becomes index 0; the level keeps its count from 1.
    r.bike = bikeNumber - 1;
    r.playerName = GameManager::cameFromMenu ? eng::Prefs::getString("playername")
                                             : std::string(GameManager::kStandaloneRacerName);
    return r;
}

RaceRequest RaceRequest::FromReplay(int level, int bike, GameManager::playVs mode,
                                    const std::vector<std::string>& racerNames) {
    RaceRequest r;
    r.source = Source::replay;
    r.mode = mode;
    r.level = level;
    r.bike = bike;
    if (racerNames.empty()) {
        r.playerName = GameManager::kStandaloneRacerName;
    } else {
        r.playerName = racerNames.front();
        r.opponentNames.assign(racerNames.begin() + 1, racerNames.end());
    }
    return r;
}

void RaceRequest::KeepToProgress(int levelCount, int bikeCount) {
    const int racers = GameManager::Racers(mode);
    // A racer count without an unlock key skips the check, so the requested level stands.
    if (!ownLevel() && LevelUnlocks::Key(racers) && !LevelUnlocks::Unlocked(racers, level)) {
        // std::clamp needs its upper bound no lower than 1, hence the inner max: an empty level
        // list gives level 1, and a highest of 12 with 10 levels gives 10.
        const int highest = std::clamp<int>(LevelUnlocks::Highest(racers), 1, std::max(1, levelCount));
        eng::log().warn("level {} is not unlocked with {} racers: racing level {}, the highest unlocked", level, racers,
                        highest);
        level = highest;
    }
    if (!BikeOwnership::Owns(bike)) {
        const int latest = BikeOwnership::Latest(bikeCount);
        eng::log().warn("bike {} is not owned: racing bike {}, the latest owned", bike, latest);
        bike = latest;
    }
}
