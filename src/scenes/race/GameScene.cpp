#include "scenes/race/GameScene.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "game/art/Icons.h"
#include "progress/UserLevels.h"
#include "race/GameManager.h"
#include "race/GhostRider.h"
#include "race/GhostStore.h"
#include "race/RaceManager.h"
#include "race/RaceRequest.h"
#include "race/RaceStartOptions.h"
#include "race/RankManager.h"
#include "scenes/race/BikeRig.h"
#include "scenes/race/RaceBuild.h"

namespace scenes {

void buildGameScene() {
    auto& e = eng::engine();
    auto& w = e.world();
    const auto& assets = e.resources().assetsDir();
    std::vector<LevelData> levels;
    BikeCatalog catalog;
    std::string error, ownKey;
    if (!loadAllLevels(assets, levels, error) || !loadBikeCatalog(assets, catalog, error)) {
        e.abortScene(error);
        return;
    }
    const RaceStartOptions& opt = raceStartOptions();
    if (std::string bad = startOptionsError(opt, levels, catalog); !bad.empty()) {
        e.abortScene(bad);
        return;
    }
    // A level from a file races as the level after the built-in ones. It pays nothing: a level anyone
    // can make must not be a way to farm coins.
    // A player's own level from the menu likewise, by its name in the store.
    const auto& asked = RaceRequest::pending();
    const std::string& levelFile = asked ? asked->levelFile : opt.levelFile;
    const std::string userLevel = asked ? asked->userLevel : std::string();
    bool ownLevel = false;
    if (!levelFile.empty() || !userLevel.empty()) {
        LevelData own;
        const bool loaded =
            userLevel.empty() ? loadLevelFile(levelFile, own, error) : UserLevels::load(userLevel, own, error);
        if (!loaded && userLevel.empty()) {
            e.abortScene(error);
            return;
        }
        if (loaded) {
            ownKey = userLevel.empty() ? std::string() : GhostStore::userLevelKey(userLevel, own);
            own.number = int(levels.size()) + 1;
            own.reward = 0;
            levels.push_back(std::move(own));
            ownLevel = true;
        } else {
            // Gone or damaged since the level page listed it: the request's built-in level is raced.
            eng::log().error("{}; the built-in level {} is raced instead", error, asked->level);
        }
    }
    if (auto* physics = eng::Physics2D::current()) physics->setLayersCollide(kBikeLayer, kBikeLayer, false);

    // Controllers of the race.
    auto* managers = w.create("GameManager");
    auto* gm = managers->add<GameManager>();
    auto* rm = w.create("RaceManager")->add<RaceManager>();
    auto* rank = w.create("RankManager")->add<RankManager>();
    auto* clips = w.create("AudioClipManager")->add<AudioClipManager>();
    clips->Sounds = game::GameSounds::makeRaceClipList();
    auto* music = w.create("RaceMusic")->add<eng::AudioSource>();
    gm->playBg = music;
    gm->playBgSound = game::GameSounds::raceMusic();

    race::RaceBuild b{w, *gm, *rm, *rank, levels, catalog, art::makeIconSet()};
    race::buildLevels(b);
    race::buildGrid(b);
    race::buildRaceCamera(b);
    race::buildRaceInterface(b);
    GhostRider* ghost = race::buildGhost(b);
    // A player's level has its own best runs; a level file has no place in the store.
    if (ownLevel) {
        ghost->trackKey = ownKey;
        ghost->keepsRuns = !ownKey.empty();
    }

    // The race the lobby or a replay asked for; otherwise the set-up values of a standalone start, or
    // the development overrides.
    if (asked) {
        RaceRequest request = *asked;
        if (ownLevel) request.level = int(levels.size());
        if (!ownLevel) request.userLevel.clear();
        gm->TakeRequest(request);
    } else {
        gm->levelNumber = levelFile.empty() ? opt.level.value_or(1) : int(levels.size());
        gm->bikeNumber = opt.bike ? *opt.bike + 1 : 1;
        gm->PlayVs = opt.mode.value_or(GameManager::playVs::sixPlayers);
    }
}

}  // namespace scenes
