// The preferences file as a launch finds it, then a read and a write of every key it held.
#include "FuzzScratch.h"
#include "engine/prefs/PreferencesStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::PreferencesStore store;
    store.open(fuzz::writeInput("prefs.json", data, size));
    for (const auto& key : store.keys()) {
        if (store.kindOf(key) == eng::PreferencesStore::Kind::Int)
            store.setInt(key, store.getInt(key) / 2);
        else
            store.setString(key, store.getString(key));
    }
    return 0;
}
