#pragma once
// The coin balance kept in the preferences store ("totalCoins"). The store holds a 32-bit signed
// integer, so every change goes through here: a credit that would pass the largest value stops there
// (adding past it would be undefined behaviour), and nothing makes the balance negative.
#include <cstdint>

class CoinWallet {
public:
    /// The stored balance (0 when absent).
    static int32_t Balance();
    /// Adds `coins` to the stored balance and returns the new balance. A credit that would overflow
    /// stores the largest int32 instead; a negative amount is refused (logged) and changes nothing.
    static int32_t Credit(int64_t coins);
    /// Takes `price` from the stored balance when it holds that much; returns whether it did. A negative
    /// price or a short balance changes nothing.
    static bool Spend(int64_t price);
    /// `balance` + `coins`, stopped at the largest int32 (pure; for callers that keep a cached copy).
    static int32_t SaturatingAdd(int32_t balance, int64_t coins);
};
