// The durable writer against what another process or a planted link can do to the folder it writes
// in: it never writes through a link, two writers of one file never tear each other's bytes, and a
// reader never loads more than the writer ever writes.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "TestFolder.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/DurableFile.h"

using prefs_test::TestFolder;
namespace fs = std::filesystem;

namespace {

// Exercises the durable writer, the bounded reader, the leftover cleanup and the folder lock on a
// real folder made afresh for each test. Files are written either by writeFileDurably or planted
// by the plain helpers, and the checks look at the bytes and names left on disk afterwards. The
// lock tests build on the same folders: a DataDirLock held on a folder is what makes
// removeStaleThrowawayFolders leave it alone.
TEST(DurableFile, ALinkAtATemporaryOrTheFinalNameIsNeverWrittenThrough) {
    TestFolder dir;
    const fs::path victim = dir / "victim";
    prefs_test::writeFile(victim, "precious");
    const fs::path target = dir / "last.replay";
    // Links at the names a writer might pick: the old fixed one and the final one.
    for (const char* name : {"last.replay.tmp", "last.replay"}) {
        SCOPED_TRACE(name);
        // create_symlink fails on a name already taken, and in the second round last.replay is the
        // regular file the first round wrote. Removing a name that does not exist only returns
        // false.
        fs::remove(dir / name);
        fs::create_symlink(victim, dir / name);
        std::string error;
        ASSERT_TRUE(eng::writeFileDurably(target, "new bytes", error)) << error;
        EXPECT_EQ(prefs_test::readFile(victim), "precious");
        EXPECT_FALSE(fs::is_symlink(target)) << "the link at the final name is replaced, not followed";
        EXPECT_EQ(prefs_test::readFile(target), "new bytes");
    }
}

TEST(DurableFile, TwoWritersOfOneFileEachLandWhole) {
    TestFolder dir;
    const fs::path target = dir / "prefs.json";
    // The two texts differ in letter and in length, so a mix shows up: 16 KiB of b followed by the
    // remaining 48 KiB of a equals neither.
    const std::string a(64 * 1024, 'a'), b(16 * 1024, 'b');
    std::string error;
    ASSERT_TRUE(eng::writeFileDurably(target, a, error));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0}, failed{0};
    auto writer = [&](const std::string& bytes) {
        // Each writer thread has its own message string; one shared between them would be a data
        // race.
        std::string why;
        for (int i = 0; i < 200; ++i)
            if (!eng::writeFileDurably(target, bytes, why)) ++failed;
    };
    // Only a successful read that returns neither whole text counts as torn; a read that fails is
    // not counted. The 1 MiB limit is far above the 64 KiB of the longer text, so size is no
    // reason to refuse.
    std::thread reader([&] {
        while (!stop) {
            std::string got, why;
            bool exists = false;
            if (eng::readWholeFile(target, got, exists, why, 1u << 20) && got != a && got != b) ++torn;
        }
    });
    std::thread w1(writer, a), w2(writer, b);
    w1.join();
    w2.join();
    // The reader loops until it sees this flag, so it is raised only after both writers are done,
    // and before the join that would otherwise wait forever.
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failed, 0);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "prefs.json") << "no temporary file is left behind";
}

TEST(DurableFile, AFileLargerThanItsWriterEverWritesIsNotRead) {
    TestFolder dir;
    const fs::path file = dir / "prefs.json";
    // 2000 blanks and a pair of braces make 2002 bytes of valid JSON, so size alone can be the
    // reason for the refusal. The limit is inclusive: 1000 refuses the file, 2002 takes it.
    prefs_test::writeFile(file, std::string(2000, ' ') + "{}");
    std::string got, error;
    bool exists = false;
    EXPECT_FALSE(eng::readWholeFile(file, got, exists, error, 1000));
    EXPECT_TRUE(exists);
    EXPECT_TRUE(got.empty());
    EXPECT_NE(error.find("2002 bytes"), std::string::npos) << error;
    EXPECT_TRUE(eng::readWholeFile(file, got, exists, error, 2002)) << error;
}

TEST(DurableFile, LeftoverTemporaryFilesOfATargetGoAndNothingElse) {
    TestFolder dir;
    const fs::path target = dir / "prefs.json";
    for (const char* name : {"prefs.json.tmp-abc123", "prefs.json.tmp-zzzzzz", "prefs.json", "prefs.json.bak",
                             "prefs.jsonx.tmp-abc123", "notes.tmp-abc123"})
        prefs_test::writeFile(dir / name, "x");
    fs::create_symlink(dir / "prefs.json.bak", dir / "prefs.json.tmp-link00");
    eng::removeLeftoverTemporaries(target);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"notes.tmp-abc123", "prefs.json", "prefs.json.bak", "prefs.jsonx.tmp-abc123"}));
    EXPECT_EQ(prefs_test::readFile(dir / "prefs.json.bak"), "x") << "a link goes, never what it points to";
}

TEST(DataDirLock, ASecondHolderIsToldTheFolderIsBusyUntilTheFirstLetsGo) {
    TestFolder dir;
    eng::DataDirLock first, second;
    std::string error;
    ASSERT_EQ(first.acquire(dir.path(), error), eng::DataDirLock::Result::Locked) << error;
    // Both holders live in one process, so a lock that belongs to the process as a whole, as a
    // POSIX fcntl record lock does, would not by itself report Busy here.
    EXPECT_EQ(second.acquire(dir.path(), error), eng::DataDirLock::Result::Busy);
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_EQ(second.acquire(dir.path(), error), eng::DataDirLock::Result::Locked) << error;
}

TEST(DataDirLock, OnlyThrowawayFoldersNoCopyHoldsAreRemoved) {
    TestFolder temp;
    const auto make = [&](const std::string& name, bool lockFile) {
        fs::create_directories(temp / name);
        prefs_test::writeFile(temp / name / "prefs.json", "{}");
        if (lockFile) prefs_test::writeFile(temp / name / eng::DataDirLock::kFileName, "");
        return temp / name;
    };
    // Only this folder meets every condition for removal. Each of the others breaks one: running
    // is locked below, notOurs has no lock file, otherName has seven characters after the last
    // dash instead of six, and otherGame has another prefix.
    const fs::path stale = make("dirt-rush-aaaaaa", true);
    const fs::path running = make("dirt-rush-bbbbbb", true);
    const fs::path notOurs = make("dirt-rush-cccccc", false);
    const fs::path otherName = make("dirt-rush-sevenxx", true);
    const fs::path otherGame = make("other-game-dddddd", true);
    fs::create_symlink(stale, temp / "dirt-rush-link00");
    eng::DataDirLock held;
    std::string error;
    ASSERT_EQ(held.acquire(running, error), eng::DataDirLock::Result::Locked) << error;

    eng::DataDirLock::removeStaleThrowawayFolders(temp.path(), "dirt-rush");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running / "prefs.json"));
    EXPECT_TRUE(fs::exists(notOurs / "prefs.json"));
    EXPECT_TRUE(fs::exists(otherName / "prefs.json"));
    EXPECT_TRUE(fs::exists(otherGame / "prefs.json"));
}

}  // namespace
