// The process-wide access point forwards to the attached store, or keeps values in memory.
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/prefs/Prefs.h"

using eng::PreferencesStore;
using eng::Prefs;

// Drives the static Prefs calls with and without an attached store. Prefs::use directs later calls
// to the given store, and null leads back to a memory store that keeps its values meanwhile. This
// state is shared by the whole process, so both tests call use(nullptr) before their first write
// and delete the keys they put in memory.
TEST(Prefs, WithoutAStoreWritesStayInMemory) {
    Prefs::use(nullptr);
    EXPECT_EQ(Prefs::getInt("prefsTest.coins"), 0);
    EXPECT_EQ(Prefs::getString("prefsTest.name"), "");
    Prefs::setInt("prefsTest.coins", 12);
    Prefs::setString("prefsTest.name", "Ann");
    EXPECT_EQ(Prefs::getInt("prefsTest.coins"), 12);
    EXPECT_EQ(Prefs::getString("prefsTest.name"), "Ann");
    EXPECT_EQ(Prefs::current().source(), PreferencesStore::Source::Memory);
    Prefs::deleteKey("prefsTest.coins");
    Prefs::deleteKey("prefsTest.name");
    EXPECT_FALSE(Prefs::hasKey("prefsTest.coins"));
}

TEST(Prefs, AttachedStoreReceivesEveryCallAndDetachingReturnsToMemory) {
    prefs_test::TestFolder dir;
    PreferencesStore store;
    ASSERT_TRUE(store.open(dir / PreferencesStore::kFileName));
    Prefs::use(nullptr);
    Prefs::setInt("prefsTest.memoryOnly", 1);

    Prefs::use(&store);
    EXPECT_EQ(&Prefs::current(), &store);
    // Attaching a store does not carry the values held in memory over to it.
    EXPECT_FALSE(Prefs::hasKey("prefsTest.memoryOnly"));
    Prefs::setInt("totalCoins", 300);
    Prefs::setString("playername", "Bo");
    EXPECT_EQ(store.getInt("totalCoins"), 300);
    EXPECT_EQ(store.getString("playername"), "Bo");
    Prefs::deleteKey("playername");
    EXPECT_FALSE(store.hasKey("playername"));

    // Prefs works on the attached object itself, not on a copy, so it must be detached before
    // store is destroyed at the end of the test.
    Prefs::use(nullptr);
    EXPECT_FALSE(Prefs::hasKey("totalCoins"));
    EXPECT_EQ(Prefs::getInt("prefsTest.memoryOnly"), 1) << "the memory store keeps its values";
    Prefs::deleteKey("prefsTest.memoryOnly");

    PreferencesStore reopened;
    ASSERT_TRUE(reopened.open(dir / PreferencesStore::kFileName));
    EXPECT_EQ(reopened.getInt("totalCoins"), 300);
}
