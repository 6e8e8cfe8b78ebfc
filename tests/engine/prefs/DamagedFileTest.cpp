// A store file that cannot be read is never overwritten or silently emptied: it is moved aside, one
// log line says where, and the last good copy takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestFolder.h"
#include "engine/prefs/PreferencesStore.h"

using eng::PreferencesStore;
using Source = PreferencesStore::Source;
using prefs_test::LogCapture;
using prefs_test::TestFolder;
namespace fs = std::filesystem;

namespace {

// One way to spoil a store file, with the name shown when a check fails. `apply` expects nothing
// at the path: the folder case creates a directory there, which cannot replace an existing file.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;  // spoils the file at this path
};

// The bytes are captured by value, since the returned function is kept long after the argument is
// gone. Holding them in a std::string also keeps any zero bytes they contain.
std::function<void(const fs::path&)> contents(const std::string& bytes) {
    return [bytes](const fs::path& p) { prefs_test::writeFile(p, bytes); };
}

const std::vector<Damage>& damages() {
    // Built once and shared by the tests that loop over it. Several entries are valid JSON that
    // the store still has to refuse as a whole: in the boolean case the sound `totalCoins` of 5
    // must not be salvaged, as the test expects 5000 from the copy. 4294967296 is 2^32, which cut
    // to 32 bits would pass as 0. The oversized entry has a filler as long as the limit, so the
    // JSON around it takes the file over.
    static const std::vector<Damage> cases{
        {"garbage bytes", contents(std::string("\x00\xFF\x13garbage\x89PNG\0", 15))},
        {"truncated JSON", contents("{\n  \"totalCoins\": 50")},
        {"empty file", contents("")},
        {"top level is an array", contents("[1, 2, 3]")},
        {"top level is a number", contents("5000")},
        {"a boolean value", contents("{\"totalCoins\": 5, \"help\": true}")},
        {"a fractional value", contents("{\"totalCoins\": 5.5}")},
        {"a null value", contents("{\"totalCoins\": null}")},
        {"a nested object", contents("{\"totalCoins\": {\"v\": 1}}")},
        {"an int beyond 32 bits", contents("{\"totalCoins\": 4294967296}")},
        {"invalid UTF-8 inside a string", contents("{\"playername\": \"Jos\xE9\"}")},
        // Valid, but larger than the store ever writes: loading it would cost seconds and a gigabyte.
        {"larger than the store writes",
         contents("{\"totalCoins\": 5, \"filler\": \"" + std::string(PreferencesStore::kMaxFileBytes, 'x') + "\"}")},
        // Runs as root in CI, so permissions cannot make a file unreadable; a folder in its place can.
        {"a folder in place of the file",
         [](const fs::path& p) {
             // The file inside lets the test see that the folder was moved with its contents and
             // not replaced by an empty one.
             fs::create_directory(p);
             prefs_test::writeFile(p / "inside", "x");
         }},
    };
    return cases;
}

// Writes a store holding known progress (the file and its last good copy), then spoils the file.
void writeGoodStore(const fs::path& file) {
    // A failed ASSERT leaves only this helper, not the test that called it. Both values must have
    // reached the copy by the time the helper returns, since the tests read them from there once
    // the main file is spoilt or gone.
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    s.setInt("totalCoins", 5000);
    s.setString("playername", "Ann");
}

std::vector<fs::path> corruptFilesIn(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    // `rfind` with position 0 only looks at the start of the name, so this means "begins with".
    // Because ".corrupt-" must follow the prefix directly, asking for prefs.json does not also
    // return the moved prefs.json.bak files. The order of the result is whatever the directory
    // gives.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix + ".corrupt-", 0) == 0) out.push_back(e.path());
    return out;
}

// The moved-aside name carries a UTC time stamp such as 20261223T041500Z.
bool hasUtcStamp(const fs::path& p, const std::string& prefix) {
    const std::string name = p.filename().string();
    // Needs a name that begins with the prefix and ".corrupt-", as those from corruptFilesIn do;
    // `substr` throws on a name shorter than that.
    const std::string stamp = name.substr(prefix.size() + std::string(".corrupt-").size());
    // In 20261223T041500Z the T is at index 8 and the Z at 15. Longer names pass too, so whatever
    // follows the Z to keep two names apart is not held against them.
    if (stamp.size() < 16 || stamp[8] != 'T' || stamp[15] != 'Z') return false;
    for (size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 14u})
        if (!std::isdigit(static_cast<unsigned char>(stamp[i]))) return false;
    return true;
}

}  // namespace

TEST(DamagedStoreFile, IsMovedAsideAndTheLastGoodCopyIsUsed) {
    for (const auto& d : damages()) {
        SCOPED_TRACE(d.name);
        TestFolder dir;
        const auto file = dir / PreferencesStore::kFileName;
        writeGoodStore(file);
        // Only the main file goes; the copy beside it stays as the good one to fall back on.
        fs::remove(file);
        d.apply(file);
        // Both the kind and the bytes must be read before the store opens, because opening moves
        // the damaged item away and puts a new file in its place.
        const bool wasFolder = fs::is_directory(file);
        const std::string damagedBytes = wasFolder ? "" : prefs_test::readFile(file);

        // Started after the setup so that it counts only the lines logged by the open under test.
        LogCapture log;
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
        EXPECT_EQ(s.source(), Source::LastGoodCopy);
        EXPECT_EQ(s.getInt("totalCoins"), 5000);
        EXPECT_EQ(s.getString("playername"), "Ann");

        const auto moved = corruptFilesIn(dir.path(), PreferencesStore::kFileName);
        // An ASSERT, since `moved[0]` is used below and would be out of range on an empty list.
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(s.movedAside(), moved);
        EXPECT_TRUE(hasUtcStamp(moved[0], PreferencesStore::kFileName)) << moved[0];
        if (wasFolder) {
            EXPECT_EQ(prefs_test::readFile(moved[0] / "inside"), "x");
        } else {
            EXPECT_EQ(prefs_test::readFile(moved[0]), damagedBytes) << "kept byte for byte";
        }

        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(moved[0].string()), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("last good copy"), std::string::npos) << log.lines()[0];

        // The file is whole again: the next start is a plain one.
        PreferencesStore again;
        // No setter ran in between, so the first open itself must have written the recovered
        // values back to the main file.
        ASSERT_TRUE(again.open(file));
        EXPECT_EQ(again.source(), Source::MainFile);
        EXPECT_EQ(again.getInt("totalCoins"), 5000);
    }
}

TEST(DamagedStoreFile, WithoutAGoodCopyStartsEmptyAndSaysSo) {
    for (const auto& d : damages()) {
        SCOPED_TRACE(d.name);
        for (bool copyDamagedToo : {false, true}) {
            SCOPED_TRACE(copyDamagedToo ? "the copy is damaged too" : "there is no copy");
            TestFolder dir;
            const auto file = dir / PreferencesStore::kFileName;
            d.apply(file);
            // JSON cut off before its value, so the copy fails to load just as the main file does.
            if (copyDamagedToo) prefs_test::writeFile(dir / "prefs.json.bak", "{\"totalCoins\": ");

            LogCapture log;
            PreferencesStore s;
            // Opening succeeds even with nothing to recover. Only `source()` tells this start from
            // one that loaded values.
            ASSERT_TRUE(s.open(file));
            EXPECT_EQ(s.source(), Source::EmptyAfterDamage);
            EXPECT_TRUE(s.keys().empty());

            const auto moved = corruptFilesIn(dir.path(), PreferencesStore::kFileName);
            ASSERT_EQ(moved.size(), 1u);
            const auto movedCopies = corruptFilesIn(dir.path(), "prefs.json.bak");
            EXPECT_EQ(movedCopies.size(), copyDamagedToo ? 1u : 0u);
            EXPECT_EQ(s.movedAside().size(), copyDamagedToo ? 2u : 1u);

            // Still a single line when two files were moved, so that one line has to name both
            // paths.
            ASSERT_EQ(log.lines().size(), 1u);
            const std::string& line = log.lines()[0];
            EXPECT_NE(line.find(moved[0].string()), std::string::npos) << line;
            EXPECT_NE(line.find("empty store"), std::string::npos) << line;
            if (copyDamagedToo) {
                EXPECT_NE(line.find(movedCopies[0].string()), std::string::npos) << line;
            }

            // Play goes on with the fresh store; the damaged file stays as it was.
            s.setInt("totalCoins", 1);
            PreferencesStore again;
            ASSERT_TRUE(again.open(file));
            EXPECT_EQ(again.source(), Source::MainFile);
            EXPECT_EQ(again.getInt("totalCoins"), 1);
            // Neither the write nor the second open may remove or reuse the file set aside.
            EXPECT_TRUE(fs::exists(moved[0]));
        }
    }
}

TEST(DamagedStoreFile, MissingFileWithAGoodCopyUsesTheCopy) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    writeGoodStore(file);
    fs::remove(file);

    LogCapture log;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_EQ(s.source(), Source::LastGoodCopy);
    EXPECT_EQ(s.getInt("totalCoins"), 5000);
    // With no main file there is nothing to set aside, yet the fallback is still logged, and the
    // open puts the main file back as checked at the end.
    EXPECT_TRUE(s.movedAside().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("missing"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(fs::exists(file));
}

TEST(DamagedStoreFile, StaleOrDamagedCopyIsRefreshedFromAGoodFile) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    writeGoodStore(file);
    prefs_test::writeFile(dir / "prefs.json.bak", "garbage");

    LogCapture log;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_EQ(s.source(), Source::MainFile);
    // A bad copy beside a good main file costs no data, so it is replaced without a log line.
    EXPECT_TRUE(log.lines().empty());
    // Compared as bytes, so the copy must match the main file exactly and not just hold the same
    // values.
    EXPECT_EQ(prefs_test::readFile(dir / "prefs.json.bak"), prefs_test::readFile(file));
}

TEST(DamagedStoreFile, TwoDamagedFilesInOneSecondKeepDistinctNames) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    // The stamp counts whole seconds, and three quick opens will normally share one. If the name
    // were the stamp alone, a later rename could replace an earlier file; the numbered contents
    // show which one was lost.
    for (int i = 0; i < 3; ++i) {
        prefs_test::writeFile(file, "broken " + std::to_string(i));
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
    }
    const auto moved = corruptFilesIn(dir.path(), PreferencesStore::kFileName);
    ASSERT_EQ(moved.size(), 3u);
    std::vector<std::string> bodies;
    bodies.reserve(moved.size());
    for (const auto& p : moved) bodies.push_back(prefs_test::readFile(p));
    // A directory lists its entries in no set order, so the contents are sorted before they are
    // compared.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST(DamagedStoreFile, MissingFileWithADamagedCopyStartsEmptyAndSaysSo) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    prefs_test::writeFile(dir / "prefs.json.bak", "{\"totalCoins\": 12");

    LogCapture log;
    PreferencesStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_EQ(s.source(), Source::EmptyAfterDamage);
    EXPECT_TRUE(s.keys().empty());
    const auto movedCopies = corruptFilesIn(dir.path(), "prefs.json.bak");
    ASSERT_EQ(movedCopies.size(), 1u);
    // The copy is the damaged one here, and it too must be kept unchanged under its new name.
    EXPECT_EQ(prefs_test::readFile(movedCopies[0]), "{\"totalCoins\": 12");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(movedCopies[0].string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("empty store"), std::string::npos) << log.lines()[0];
}

TEST(DamagedStoreFile, ThatCannotBeMovedAsideLeavesBothFilesAndPlaysOnTheLastGoodCopy) {
    // A name the moved-aside name would make too long: the rename fails as it does in a read-only
    // folder (which root, who runs the tests here, cannot have).
    TestFolder dir;
    // File names are commonly limited to 255 bytes. The copy's name takes 240 + 4 = 244 and fits,
    // while ".corrupt-" and the 16 characters of the stamp bring the other to 265.
    const auto file = dir / std::string(240, 'p');
    writeGoodStore(file);
    prefs_test::writeFile(file, "{\"totalCoins\": ");
    LogCapture log;
    PreferencesStore s;
    // False here does not mean the store is unusable: it still serves the values of the copy, as
    // the next checks show.
    EXPECT_FALSE(s.open(file));
    EXPECT_EQ(s.source(), Source::LastGoodCopy);
    EXPECT_EQ(s.getInt("totalCoins"), 5000);
    EXPECT_EQ(s.getString("playername"), "Ann");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("last good copy"), std::string::npos) << log.lines()[0];
    s.setInt("totalCoins", 6000);  // kept in memory: neither file is written over
    EXPECT_EQ(prefs_test::readFile(file), "{\"totalCoins\": ");
    // The last argument turns parse exceptions off. The copy must still say 5000: the 6000 set
    // above may reach neither file.
    const auto bak = nlohmann::json::parse(prefs_test::readFile(file.string() + ".bak"), nullptr, false);
    EXPECT_EQ(bak.value("totalCoins", 0), 5000);
}
