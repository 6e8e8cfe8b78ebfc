#pragma once
// Which bikes of the garage the player owns ("vehiclePurchased": one '1' or '0' per bike in garage
// order) and the one bought or unlocked last ("latestCarUnlock"). The one reader and writer of those
// keys.
#include <cstddef>
#include <string>

class BikeOwnership {
public:
    /// The stored ownership string made whole for `count` bikes: a missing place or any character but
    /// '1' reads as not owned, bike 0 is always owned, places past the list are kept as they are.
    static std::string Whole(const std::string& stored, size_t count);
    /// The stored string made whole for `count` bikes.
    static std::string Read(size_t count);
    /// Whether bike `index` is owned (bike 0 always is; an index below 0 never).
    static bool Owns(int index);
    /// Marks bike `index` owned and the latest unlocked, keeping the string at least `count` long.
    static void MarkOwned(int index, size_t count);
    /// The bike bought or unlocked last, when it is one of `count` and owned; otherwise bike 0.
    static int Latest(int count);
};
