/*
 * Keeps bike ownership as a string in the preferences and passes each read through Whole, so a
 * short or malformed value is repaired in memory and stored only when MarkOwned writes.
 */
#include "progress/BikeOwnership.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "progress/GameEnum.h"

std::string BikeOwnership::Whole(const std::string& stored, size_t count) {
    std::string out = stored;
    if (out.size() < count) out.resize(count, '0');
    // With a count of 4, a stored "0x1" comes out as "1010".
    for (size_t i = 0; i < count; ++i)
        if (out[i] != '1') out[i] = '0';
    if (!out.empty()) out[0] = '1';
    return out;
}

std::string BikeOwnership::Read(size_t count) {
    return Whole(eng::Prefs::getString(GameEnum::vehiclePurchased), count);
}

bool BikeOwnership::Owns(int index) {
    if (index < 0) return false;
    const std::string s = Read(size_t(index) + 1);
    return s[size_t(index)] == '1';
}

void BikeOwnership::MarkOwned(int index, size_t count) {
    if (index < 0) return;
    // Reading at least index + 1 places keeps the write below inside the string even when count is
    // smaller.
    std::string s = Read(std::max(count, size_t(index) + 1));
    s[size_t(index)] = '1';
    eng::Prefs::setString(GameEnum::vehiclePurchased, s);
    eng::Prefs::setInt(GameEnum::latestbikeUnlocked, index);
}

int BikeOwnership::Latest(int count) {
    const int latest = eng::Prefs::getInt(GameEnum::latestbikeUnlocked);
    return latest >= 0 && latest < count && Owns(latest) ? latest : 0;
}
