#include "progress/GameEnum.h"

#include "engine/prefs/Prefs.h"

void GameEnum::WriteFirstRunDefaults() {
    using eng::Prefs;
    if (!Prefs::hasKey(totalCoins)) Prefs::setInt(totalCoins, 0);
    if (!Prefs::hasKey(vehiclePurchased)) Prefs::setString(vehiclePurchased, "1000000000");
    for (const auto* key : {&levelUnlocked_twoPlayers, &levelUnlocked_fourPlayers, &levelUnlocked_sixPlayers})
        if (!Prefs::hasKey(*key)) Prefs::setInt(*key, 1);
    if (!Prefs::hasKey(isShareDone)) Prefs::setString(isShareDone, "false");
}

void GameEnum::describe(eng::TypeBuilder<GameEnum>& t) {
    t.statics([](eng::Inspector& in) {
        in.readOnly("totalCoins", eng::Value(totalCoins));
        in.readOnly("vehiclePurchased", eng::Value(vehiclePurchased));
        in.readOnly("levelUnlocked_twoPlayers", eng::Value(levelUnlocked_twoPlayers));
        in.readOnly("levelUnlocked_fourPlayers", eng::Value(levelUnlocked_fourPlayers));
        in.readOnly("levelUnlocked_sixPlayers", eng::Value(levelUnlocked_sixPlayers));
        in.readOnly("isShareDone", eng::Value(isShareDone));
        in.readOnly("latestbikeUnlocked", eng::Value(latestbikeUnlocked));
        in.readOnly("latestCarUnlock2", eng::Value(latestCarUnlock2));
    });
}

namespace {
// No object ever carries this class, so it is entered in the type registry here, at load time
// (the registry is built on first use, so the order of start-up doesn't matter).
[[maybe_unused]] const bool kRegistered = (eng::ensureType<GameEnum>(), true);
}  // namespace
