#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "race/Player.h"

class BikeManDetails;

/// The standings keeper: the racers, the race-started and race-ended flags, the finish order with its
/// times, and the standings update twice a second.
class RaceManager : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RaceManager)
public:
    static inline eng::InstanceRef<RaceManager> _instance;
    std::vector<eng::SpriteRef> aiIcons;
    std::vector<std::string> aiPlayerNames{"teluk", "zorvik", "brisco", "pelko", "wendrup"};
    std::vector<eng::Handle<eng::SceneObject>> currentAiBikes;
    std::vector<std::string> rank;
    std::vector<float> racersTimeOfComplete;
    bool isRaceStarted = false;
    bool isRaceEnd = false;
    std::vector<eng::Handle<eng::Text>> distanceTxt;
    std::vector<eng::Handle<eng::SceneObject>> allRacers;
    eng::Handle<eng::SceneObject> slotsParent;
    eng::Handle<BikeManDetails> myPlayer;
    std::vector<eng::Handle<BikeManDetails>> racer;

    void onCreate() override { _instance = this; }

    /// Lists every racer, player first, and writes the starting order on the board.
    void InsertAllRacersInList();
    /// Releases every bike and starts the standings update (at once, then every 0.5 s).
    void StartRace();
    /// Re-sorts the standings and highlights the player's row.
    void CheckRankingUpdate();
    /// Slides the rank board out of view.
    void TweenOutSLotParent();
    void EndRace();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<RaceManager>& t) {
        t.op("InsertAllRacersInList", &RaceManager::InsertAllRacersInList);
        t.op("StartRace", &RaceManager::StartRace);
        t.op("CheckRankingUpdate", &RaceManager::CheckRankingUpdate);
        t.op("TweenOutSLotParent", &RaceManager::TweenOutSLotParent);
        t.op("EndRace", &RaceManager::EndRace);
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }

private:
    /// The distance `rider` is ranked by (see CheckRankingUpdate).
    float standingDistance(const BikeManDetails& rider) const;
    // Kept between updates so an update allocates nothing once the race runs.
    std::vector<Player> standings_;
    std::vector<std::pair<BikeManDetails*, std::string>> labels_;  // each racer and its label
};
