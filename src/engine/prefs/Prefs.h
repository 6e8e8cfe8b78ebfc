#pragma once
// The game's access point to the preferences store, used like a platform preferences API:
// `eng::Prefs::getInt("totalCoins")`. It forwards to the store the application attached; with none
// attached it uses a store that lives in memory only (so game classes work in tests without files).
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PreferencesStore.h"

namespace eng {

class Prefs {
public:
    /// Attaches `store` for every later call; nullptr goes back to the built-in memory store (whose
    /// values are kept). The caller keeps `store` alive until it detaches it.
    static void use(PreferencesStore* store);
    /// The store calls go to now.
    static PreferencesStore& current();

    /// 0 when absent or when the key holds a string.
    static int32_t getInt(std::string_view key) { return current().getInt(key); }
    /// "" when absent or when the key holds an int.
    static std::string getString(std::string_view key) { return current().getString(key); }
    static bool hasKey(std::string_view key) { return current().hasKey(key); }
    /// Visible at once to later reads; on disk before the call returns when a file is attached.
    static void setInt(std::string_view key, int32_t value) { current().setInt(key, value); }
    static void setString(std::string_view key, std::string_view value) { current().setString(key, value); }
    static void deleteKey(std::string_view key) { current().deleteKey(key); }
};

}  // namespace eng
