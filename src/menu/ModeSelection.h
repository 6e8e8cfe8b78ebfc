#pragma once
#include "engine/core/Behaviour.h"

/// The race-mode page: which racer count the player chose. Its process-wide reference stays readable
/// after the menu scene is gone; the race reads `noOfRacers` through it.
class ModeSelection : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ModeSelection)
public:
    enum class NoOfRacers { two, four, six };

    static inline eng::InstanceRef<ModeSelection> _instance;
    NoOfRacers noOfRacers = NoOfRacers::two;

    void onCreate() override { _instance = this; }
    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<ModeSelection>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
ENGINE_ENUM_NAMES(ModeSelection::NoOfRacers, "two", "four", "six")
