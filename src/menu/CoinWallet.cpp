#include "menu/CoinWallet.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "menu/GameEnum.h"

// The game never stores a negative balance; one edited in reads as none.
int32_t CoinWallet::Balance() { return std::max(0, eng::Prefs::getInt(GameEnum::totalCoins)); }

int32_t CoinWallet::SaturatingAdd(int32_t balance, int64_t coins) {
    // Both operands fit in int64 with room to spare, so the sum itself cannot overflow.
    const int64_t sum = int64_t(balance) + std::max<int64_t>(coins, 0);
    // A balance of 2147483640 plus 100 stops at 2147483647.
    return int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

int32_t CoinWallet::Credit(int64_t coins) {
    const int32_t before = Balance();
    if (coins < 0) {
        eng::log().error("a credit of {} coins was refused: credits are never negative", coins);
        return before;
    }
    const int32_t after = SaturatingAdd(before, coins);
    // The two differ only when the sum was cut at the limit; the cut balance is still stored.
    if (int64_t(after) != int64_t(before) + coins)
        eng::log().warn("the coin balance is full: {} + {} stops at {}", before, coins, after);
    eng::Prefs::setInt(GameEnum::totalCoins, after);
    return after;
}

bool CoinWallet::Spend(int64_t price) {
    const int32_t before = Balance();
    // A negative price must be refused here, since subtracting it would raise the balance.
    if (price < 0 || int64_t(before) < price) return false;
    eng::Prefs::setInt(GameEnum::totalCoins, int32_t(int64_t(before) - price));
    return true;
}
