#pragma once
// Names of the progress keys in the preferences store, shared by every page that reads or writes them.
#include <string>

#include "engine/core/TypeInfo.h"

class GameEnum {
public:
    static constexpr const char* kTypeName = "GameEnum";

    // In this order; the three level keys run two, four, six racers (the result page picks one by mode).
    static inline const std::string totalCoins = "totalCoins";
    static inline const std::string vehiclePurchased = "vehiclePurchased";
    static inline const std::string levelUnlocked_twoPlayers = "levelUnlocked_twoPlayers";
    static inline const std::string levelUnlocked_fourPlayers = "levelUnlocked_fourPlayers";
    static inline const std::string levelUnlocked_sixPlayers = "levelUnlocked_sixPlayers";
    static inline const std::string isShareDone = "isShareDone";
    /// The field and its key are named differently on purpose: saves already hold "latestCarUnlock".
    static inline const std::string latestbikeUnlocked = "latestCarUnlock";
    /// Declared for completeness; nothing reads or writes this key.
    static inline const std::string latestCarUnlock2 = "latestCarUnlock2";

    /// The first-run values of the progress keys, each written only while its key is absent (a present
    /// key is never changed): no coins, bike 0 owned, level 1 of every mode, not shared.
    static void WriteFirstRunDefaults();

    /// Lists the key names as read-only process-wide fields for scripts (`GameEnum::totalCoins`).
    static void describe(eng::TypeBuilder<GameEnum>& t);
};
