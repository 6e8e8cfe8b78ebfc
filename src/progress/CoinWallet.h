#pragma once
// The coin balance kept in the preferences store ("totalCoins"). The store holds a 32-bit signed
// integer, so every change goes through here: a credit that would pass the largest value stops there
// (adding past it would be undefined behaviour), and nothing makes the balance negative. Pages that
// show the balance watch it, so a change made anywhere (a reward, a purchase) shows on every page.
#include <cstdint>
#include <functional>

namespace eng {
class Object;
}

class CoinWallet {
public:
    /// The stored balance (0 when absent).
    static int32_t Balance();
    /// Every coin credited so far ("coinsEarned"; spending does not lower it). A store from before this
    /// count was kept reads at least its balance.
    static int32_t Earned();
    static constexpr const char* kEarnedKey = "coinsEarned";
    /// Adds `coins` to the stored balance and returns the new balance. A credit that would overflow
    /// stores the largest int32 instead; a negative amount is refused (logged) and changes nothing.
    static int32_t Credit(int64_t coins);
    /// Takes `price` from the stored balance when it holds that much; returns whether it did. A negative
    /// price or a short balance changes nothing.
    static bool Spend(int64_t price);
    /// `balance` + `coins`, stopped at the largest int32 (pure; for callers that keep a cached copy).
    static int32_t SaturatingAdd(int32_t balance, int64_t coins);

    /// Called after each credit or spending with the new balance and the amount it changed by
    /// (negative for a spending).
    using Listener = std::function<void(int32_t balance, int64_t change)>;
    /// Calls `listener` after every change of the balance for as long as `owner` exists; a destroyed
    /// owner is forgotten. Listeners run in the order they were added.
    static void Watch(eng::Object& owner, Listener listener);
};
