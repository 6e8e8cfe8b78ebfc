/*
 * Keeps the attached pointer and the fallback store as function-local statics, so both are ready
 * at first use whatever the static initialisation order.
 */
#include "engine/prefs/Prefs.h"

namespace eng {
namespace {

PreferencesStore*& attached() {
    static PreferencesStore* store = nullptr;
    return store;
}

PreferencesStore& memoryStore() {
    static PreferencesStore store;
    return store;
}

}  // namespace

void Prefs::use(PreferencesStore* store) { attached() = store; }

PreferencesStore& Prefs::current() {
    PreferencesStore* s = attached();
    return s ? *s : memoryStore();
}

}  // namespace eng
