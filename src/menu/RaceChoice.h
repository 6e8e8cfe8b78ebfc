#pragma once
// The choices the player has made on the way to a race, kept for the whole run (they outlive the menu
// scene and need no page to have started): the mode page, the garage and the level list write them
// when the player commits to one, the level list and the lobby read them, and the lobby turns them
// into the race request.
#include <string>

#include "engine/core/TypeInfo.h"
#include "menu/ModeSelection.h"
#include "race/GameManager.h"

class RaceChoice {
public:
    static constexpr const char* kTypeName = "RaceChoice";

    /// The racer count; two until a mode button was pressed in this run.
    static inline ModeSelection::NoOfRacers mode = ModeSelection::NoOfRacers::two;
    /// The garage index (from 0) of the bike the garage was left with, when it was owned.
    static inline int bike = 0;
    /// The level (from 1) whose lobby was opened last.
    static inline int level = 1;
    /// The player's own level (by name) whose lobby was opened last; empty when it was a built-in one.
    static inline std::string userLevel;

    /// The race mode of the chosen racer count.
    static GameManager::playVs RaceMode();
    /// The chosen number of racers, the player included: 2, 4 or 6.
    static int Racers() { return GameManager::Racers(RaceMode()); }

    /// The choices of a fresh run.
    static void Reset() {
        mode = ModeSelection::NoOfRacers::two;
        bike = 0;
        level = 1;
        userLevel.clear();
    }

    /// Lists the choices as process-wide fields for scripts (`RaceChoice::mode`).
    static void describe(eng::TypeBuilder<RaceChoice>& t);
};
