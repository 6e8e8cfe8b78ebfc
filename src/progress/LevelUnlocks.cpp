/*
 * Maps a race size to its stored counter and raises that counter one step per counted finish. Both
 * directions go through Key, so a size without a counter reads 0 and writes nothing.
 */
#include "progress/LevelUnlocks.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"

const std::string* LevelUnlocks::Key(int racers) {
    switch (racers) {
        case 2: return &GameEnum::levelUnlocked_twoPlayers;
        case 4: return &GameEnum::levelUnlocked_fourPlayers;
        case 6: return &GameEnum::levelUnlocked_sixPlayers;
        default: return nullptr;
    }
}

int32_t LevelUnlocks::Highest(int racers) {
    const std::string* key = Key(racers);
    // An absent key and a text both read 0 from the store.
    return key ? std::max<int32_t>(1, eng::Prefs::getInt(*key)) : 0;
}

void LevelUnlocks::AfterCountedFinish(int racers, int level) {
    const std::string* key = Key(racers);
    if (!key) return;
    const int32_t highest = Highest(racers);
    if (highest > level) return;  // an earlier level was raced again
    // With the counter at 3, a finish on level 3 stores 4, and so does one on level 5.
    if (highest < std::numeric_limits<int32_t>::max()) eng::Prefs::setInt(*key, highest + 1);
}
