#include "menu/RaceChoice.h"

GameManager::playVs RaceChoice::RaceMode() {
    switch (mode) {
        case ModeSelection::NoOfRacers::four: return GameManager::playVs::fourPlayers;
        case ModeSelection::NoOfRacers::six: return GameManager::playVs::sixPlayers;
        case ModeSelection::NoOfRacers::two: break;
    }
    return GameManager::playVs::twoPlayers;
}

void RaceChoice::describe(eng::TypeBuilder<RaceChoice>& t) {
    t.statics([](eng::Inspector& in) {
        in("mode", mode);
        in("bike", bike);
        in("level", level);
        in("userLevel", userLevel);
    });
}

namespace {
// No object carries this class: it is entered in the type registry at load time.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<RaceChoice>(), true);
}  // namespace
