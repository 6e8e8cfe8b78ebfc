#pragma once
#include "engine/core/Behaviour.h"

/// The race-mode page: which racer count the player chose (`noOfRacers`, also kept for the run as the
/// menu's choice, RaceChoice). Each mode button goes on to the garage.
class ModeSelection : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ModeSelection)
public:
    enum class NoOfRacers { two, four, six };

    static inline eng::InstanceRef<ModeSelection> _instance;
    NoOfRacers noOfRacers = NoOfRacers::two;

    void onCreate() override { _instance = this; }

    /// Two racers; the garage opens; an interstitial is asked for when the stored "Session" is 2.
    void TwoPlayers();
    /// Four racers; the garage opens; an interstitial is asked for when a level above 1 was chosen
    /// earlier in this run.
    void FourPlayers();
    /// Six racers, as FourPlayers.
    void SixPlayers();

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ModeSelection>& t);

private:
    void choose(NoOfRacers n, bool interstitial);
};
ENGINE_ENUM_NAMES(ModeSelection::NoOfRacers, "two", "four", "six")
