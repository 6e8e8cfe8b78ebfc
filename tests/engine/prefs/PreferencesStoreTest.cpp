// What the game relies on from the store: defaults of absent keys, cross-type reads, immediate writes,
// deletion, and the same answers after the file is opened again.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestFolder.h"
#include "engine/prefs/PreferencesStore.h"

using eng::PreferencesStore;
using Kind = PreferencesStore::Kind;
using prefs_test::TestFolder;

namespace {

// Checks the store with a table of write sequences and with single scenarios about its file. Each
// table entry pairs some writes with the answers key "k" must then give, and is played on a store
// in memory, on one with a file, and on one that reads that file back. Several scenarios put a
// second store on the same path, because only a fresh open shows what reached the disk and not
// just what the first store remembers.
struct SemanticsCase {
    const char* name;
    std::function<void(PreferencesStore&)> writes;
    int32_t wantInt;
    std::string wantString;
    std::optional<Kind> wantKind;
};

// A read of the wrong kind gives the default and converts nothing: after setString("k", "17")
// getInt returns 0, and after setInt("k", 42) getString returns an empty string. A stored 0 or ""
// therefore reads like an absent key, and only wantKind tells them apart, with nullopt for absent.
const std::vector<SemanticsCase>& semanticsCases() {
    static const std::vector<SemanticsCase> cases{
        {"absent", [](PreferencesStore&) {}, 0, "", std::nullopt},
        {"int", [](PreferencesStore& s) { s.setInt("k", 42); }, 42, "", Kind::Int},
        {"negative int", [](PreferencesStore& s) { s.setInt("k", -7); }, -7, "", Kind::Int},
        {"int32 max", [](PreferencesStore& s) { s.setInt("k", std::numeric_limits<int32_t>::max()); },
         std::numeric_limits<int32_t>::max(), "", Kind::Int},
        {"int32 min", [](PreferencesStore& s) { s.setInt("k", std::numeric_limits<int32_t>::min()); },
         std::numeric_limits<int32_t>::min(), "", Kind::Int},
        {"zero is present", [](PreferencesStore& s) { s.setInt("k", 0); }, 0, "", Kind::Int},
        {"string", [](PreferencesStore& s) { s.setString("k", "abc"); }, 0, "abc", Kind::String},
        {"digits stay a string", [](PreferencesStore& s) { s.setString("k", "17"); }, 0, "17", Kind::String},
        {"empty string is present", [](PreferencesStore& s) { s.setString("k", ""); }, 0, "", Kind::String},
        {"string replaces int",
         [](PreferencesStore& s) {
             s.setInt("k", 5);
             s.setString("k", "x");
         },
         0, "x", Kind::String},
        {"int replaces string",
         [](PreferencesStore& s) {
             s.setString("k", "x");
             s.setInt("k", 5);
         },
         5, "", Kind::Int},
        {"last write wins",
         [](PreferencesStore& s) {
             s.setInt("k", 1);
             s.setInt("k", 2);
         },
         2, "", Kind::Int},
        {"deleted",
         [](PreferencesStore& s) {
             s.setInt("k", 9);
             s.deleteKey("k");
         },
         0, "", std::nullopt},
        {"deleting an absent key", [](PreferencesStore& s) { s.deleteKey("k"); }, 0, "", std::nullopt},
        {"written after delete",
         [](PreferencesStore& s) {
             s.setInt("k", 9);
             s.deleteKey("k");
             s.setString("k", "b");
         },
         0, "b", Kind::String},
        {"other keys do not leak",
         [](PreferencesStore& s) {
             // Neither a longer key nor one in the other case may answer for "k", so keys have to
             // match whole and byte for byte.
             s.setInt("k2", 3);
             s.setString("K", "z");
         },
         0, "", std::nullopt},
    };
    return cases;
}

// hasKey and kindOf are both checked against wantKind, so they must agree: an absent key has no
// kind, and a present one has a kind even when its value is 0 or empty.
void expectReads(const PreferencesStore& s, const SemanticsCase& c) {
    // Cross-type reads come first: they must not change what the key holds.
    EXPECT_EQ(s.getInt("k"), c.wantInt);
    EXPECT_EQ(s.getString("k"), c.wantString);
    EXPECT_EQ(s.getInt("k"), c.wantInt);
    EXPECT_EQ(s.hasKey("k"), c.wantKind.has_value());
    EXPECT_EQ(s.kindOf("k"), c.wantKind);
}

}  // namespace

TEST(PreferencesStore, SemanticsInMemoryOnFileAndAfterReopen) {
    for (const auto& c : semanticsCases()) {
        SCOPED_TRACE(c.name);
        PreferencesStore memory;
        c.writes(memory);
        expectReads(memory, c);
        EXPECT_EQ(memory.source(), PreferencesStore::Source::Memory);

        TestFolder dir;
        const auto file = dir / PreferencesStore::kFileName;
        {
            // This store is gone at the end of the block, so what reopened answers can come only
            // from the files.
            PreferencesStore onFile;
            ASSERT_TRUE(onFile.open(file));
            // open also succeeds when there is no file yet; the source is what tells a new file
            // from one that was read.
            EXPECT_EQ(onFile.source(), PreferencesStore::Source::NewFile);
            c.writes(onFile);
            expectReads(onFile, c);
            EXPECT_TRUE(onFile.lastWriteSucceeded());
        }
        PreferencesStore reopened;
        ASSERT_TRUE(reopened.open(file));
        expectReads(reopened, c);
        // Comparing the whole key list covers keys that expectReads never asks for, such as "k2"
        // and "K" in the last case.
        EXPECT_EQ(reopened.keys(), memory.keys());
    }
}

TEST(PreferencesStore, KeysAreListedInByteOrder) {
    PreferencesStore s;
    s.setInt("b", 1);
    s.setString("a", "x");
    s.setInt("C", 2);
    // Capitals come first in byte order: C is 0x43, a is 0x61 and b is 0x62.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"C", "a", "b"}));
}

TEST(PreferencesStore, EveryWriteIsOnDiskBeforeTheSetterReturns) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    PreferencesStore writer;
    ASSERT_TRUE(writer.open(file));
    EXPECT_FALSE(std::filesystem::exists(file)) << "opening alone writes nothing";

    writer.setInt("totalCoins", 5000);
    PreferencesStore reader;
    // The writer is still alive here, so the value cannot have waited for its destructor to reach
    // the disk.
    ASSERT_TRUE(reader.open(file));
    EXPECT_EQ(reader.getInt("totalCoins"), 5000);
    EXPECT_EQ(reader.source(), PreferencesStore::Source::MainFile);

    writer.deleteKey("totalCoins");
    // Opening the same store again loads the file afresh; without this the reader would go on
    // answering from its earlier load.
    ASSERT_TRUE(reader.open(file));
    EXPECT_FALSE(reader.hasKey("totalCoins"));
    // The last good copy follows every write.
    EXPECT_EQ(prefs_test::readFile(writer.backupFile()), prefs_test::readFile(file));
}

TEST(PreferencesStore, OpenReplacesWhatTheStoreHeld) {
    TestFolder dir;
    PreferencesStore s;
    s.setInt("onlyInMemory", 1);
    // The folder is empty, so the store ends up with no keys at all: values set before open are
    // neither kept nor merged into the new file's contents.
    ASSERT_TRUE(s.open(dir / PreferencesStore::kFileName));
    EXPECT_FALSE(s.hasKey("onlyInMemory"));
}

TEST(PreferencesStore, MissingFolderIsCreated) {
    TestFolder dir;
    // Two levels are missing, so creating just the direct parent would not be enough.
    const auto file = dir.path() / "a" / "b" / PreferencesStore::kFileName;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    s.setInt("x", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(PreferencesStore, FolderThatCannotExistKeepsValuesInMemory) {
    TestFolder dir;
    prefs_test::writeFile(dir / "plainfile", "not a folder");
    prefs_test::LogCapture log;
    PreferencesStore s;
    // A regular file stands where the path needs a folder, so creation fails whatever rights the
    // test runs with. The store then reports Memory as its source and its setters and getters go
    // on working.
    EXPECT_FALSE(s.open(dir.path() / "plainfile" / PreferencesStore::kFileName));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(s.source(), PreferencesStore::Source::Memory);
    s.setInt("x", 3);
    EXPECT_EQ(s.getInt("x"), 3);
    EXPECT_EQ(prefs_test::readFile(dir / "plainfile"), "not a folder");
}

TEST(PreferencesStore, FailedWriteKeepsTheValueAndIsRetriedByTheNextWrite) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    s.setInt("before", 1);

    // A folder with something in it where the store file goes makes every rename fail, whoever runs
    // the test; the file itself waits beside it.
    const auto held = dir / "held";
    // The good file is moved aside first, since its name must be free for the folder made next.
    std::filesystem::rename(file, held);
    std::filesystem::create_directories(file / "inside");
    {
        prefs_test::LogCapture log;
        s.setInt("during", 2);
        s.setInt("during2", 3);
        EXPECT_FALSE(s.lastWriteSucceeded());
        EXPECT_EQ(s.getInt("during"), 2);
        EXPECT_EQ(log.lines().size(), 1u) << "one line per run of failures";
    }
    // The folder has to go before the file can return, because rename cannot put a regular file in
    // the place of a folder.
    std::filesystem::remove_all(file);
    std::filesystem::rename(held, file);
    // The disk still holds the state from before the failures, while s already has "during" and
    // "during2" in memory.
    PreferencesStore peek;
    ASSERT_TRUE(peek.open(file));
    EXPECT_EQ(peek.getInt("before"), 1);
    EXPECT_FALSE(peek.hasKey("during"));

    s.setInt("during", 2);  // the same value again: still written, because the disk lacks it
    EXPECT_TRUE(s.lastWriteSucceeded());
    ASSERT_TRUE(peek.open(file));
    EXPECT_EQ(peek.getInt("during"), 2);
    // "during2" was not set again, yet it arrives too: a write puts out everything the store
    // holds, not only the key just changed.
    EXPECT_EQ(peek.getInt("during2"), 3);
}

TEST(PreferencesStore, LeftoverTemporaryFileIsIgnored) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    {
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
        s.setInt("kept", 7);
    }
    // On a path, += extends the file name itself, where / would add another component, so the
    // leftover lies right beside the store file.
    auto tmp = file;
    tmp += ".tmp-Ab12Cd";
    prefs_test::writeFile(tmp, "{\"kept\": 8, \"half");  // a write cut short before its rename
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_EQ(s.source(), PreferencesStore::Source::MainFile);
    // The main file says 7 and the leftover says 8, so the value shows which of them was read. The
    // check after it shows that open also deletes the leftover.
    EXPECT_EQ(s.getInt("kept"), 7);
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST(PreferencesStore, AChangeThatWouldOutgrowWhatAReaderTakesIsKeptInMemoryOnly) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    s.setInt("totalCoins", 5);
    prefs_test::LogCapture log;
    // The value alone is as long as the largest file allowed; with the key, quotes and braces
    // around it the file would have to exceed the limit.
    s.setString("filler", std::string(PreferencesStore::kMaxFileBytes, 'x'));
    EXPECT_FALSE(s.lastWriteSucceeded());
    EXPECT_EQ(log.lines().size(), 1u);
    PreferencesStore peek;
    ASSERT_TRUE(peek.open(file));
    EXPECT_EQ(peek.source(), PreferencesStore::Source::MainFile) << "the file on disk stays readable";
    EXPECT_EQ(peek.getInt("totalCoins"), 5);
    EXPECT_FALSE(peek.hasKey("filler"));
}
