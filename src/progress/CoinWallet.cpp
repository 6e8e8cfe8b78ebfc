#include "progress/CoinWallet.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"

namespace {
struct Watcher {
    eng::Handle<eng::Object> owner;
    CoinWallet::Listener listener;
};

std::vector<Watcher>& watchers() {
    static std::vector<Watcher> list;
    return list;
}

void changed(int32_t balance, int64_t change) {
    auto& list = watchers();
    std::erase_if(list, [](const Watcher& w) { return !w.owner; });
    // A listener may add another (a page that opens because of the change): the copy is the list as
    // it was when the change happened.
    const std::vector<Watcher> now = list;
    for (const Watcher& w : now)
        if (w.owner) w.listener(balance, change);
}
}  // namespace

// The game never stores a negative balance; one edited in reads as none.
int32_t CoinWallet::Balance() { return std::max(0, eng::Prefs::getInt(GameEnum::totalCoins)); }

int32_t CoinWallet::Earned() { return std::max(eng::Prefs::getInt(kEarnedKey), Balance()); }

int32_t CoinWallet::SaturatingAdd(int32_t balance, int64_t coins) {
    // Both operands fit in int64 with room to spare, so the sum itself cannot overflow.
    const int64_t sum = int64_t(balance) + std::max<int64_t>(coins, 0);
    return int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

int32_t CoinWallet::Credit(int64_t coins) {
    const int32_t before = Balance();
    const int32_t earned = Earned();
    if (coins < 0) {
        eng::log().error("a credit of {} coins was refused: credits are never negative", coins);
        return before;
    }
    const int32_t after = SaturatingAdd(before, coins);
    if (int64_t(after) != int64_t(before) + coins)
        eng::log().warn("the coin balance is full: {} + {} stops at {}", before, coins, after);
    eng::Prefs::setInt(GameEnum::totalCoins, after);
    eng::Prefs::setInt(kEarnedKey, SaturatingAdd(earned, coins));
    changed(after, coins);
    return after;
}

bool CoinWallet::Spend(int64_t price) {
    const int32_t before = Balance();
    if (price < 0 || int64_t(before) < price) return false;
    const int32_t after = int32_t(int64_t(before) - price);
    eng::Prefs::setInt(GameEnum::totalCoins, after);
    changed(after, -price);
    return true;
}

void CoinWallet::Watch(eng::Object& owner, Listener listener) {
    watchers().push_back({eng::Handle<eng::Object>(&owner), std::move(listener)});
}
