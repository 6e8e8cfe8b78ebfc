#include "scenes/race/GameScene.h"

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "game/art/Icons.h"
#include "race/GameManager.h"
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
    std::string error;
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
    const auto& asked = RaceRequest::pending();
    const std::string& levelFile = asked ? asked->levelFile : opt.levelFile;
    if (!levelFile.empty()) {
        LevelData own;
        if (!loadLevelFile(levelFile, own, error)) {
            e.abortScene(error);
            return;
        }
        own.number = int(levels.size()) + 1;
        own.reward = 0;
        levels.push_back(std::move(own));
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
    race::buildGhost(b);

    // The race the lobby or a replay asked for; otherwise the set-up values of a standalone start, or
    // the development overrides.
    if (asked) {
        RaceRequest request = *asked;
        if (!levelFile.empty()) request.level = int(levels.size());
        gm->TakeRequest(request);
    } else {
        gm->levelNumber = levelFile.empty() ? opt.level.value_or(1) : int(levels.size());
        gm->bikeNumber = opt.bike ? *opt.bike + 1 : 1;
        gm->PlayVs = opt.mode.value_or(GameManager::playVs::sixPlayers);
    }
}

}  // namespace scenes
