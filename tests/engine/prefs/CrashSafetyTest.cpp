// A writer killed at any moment leaves a store that loads cleanly and holds everything it had
// written: no empty, torn or unparsable file, no lost key.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unistd.h>

#include "KilledWriter.h"
#include "LogCapture.h"
#include "TestFolder.h"
#include "engine/prefs/PreferencesStore.h"

using eng::PreferencesStore;
using prefs_test::TestFolder;

namespace {

constexpr size_t kLongLength = 10000;

std::string keyName(int i) { return "key_" + std::to_string(i); }

// A long value that names the step that wrote it, so a torn or stale one is recognisable.
std::string longValue(int i) { return std::string(kLongLength, char('a' + i % 26)) + ":" + std::to_string(i); }

// -1 when `v` is not exactly what some step wrote.
int stepOfLongValue(const std::string& v) {
    if (v.size() <= kLongLength + 1 || v[kLongLength] != ':') return -1;
    const int step = std::stoi(v.substr(kLongLength + 1));
    return v == longValue(step) ? step : -1;
}

int countSteps(const PreferencesStore& s) {
    int n = 0;
    while (s.hasKey(keyName(n))) ++n;
    return n;
}

// The child: carries on from what the store already holds, writing as fast as it can. After its
// first step is on disk it tells the parent, which may kill it from then on.
[[noreturn]] void runWriter(const std::filesystem::path& file, int readyFd) {
    PreferencesStore s;
    if (!s.open(file)) _exit(3);
    const int first = countSteps(s);
    for (int i = first; i < first + 100000; ++i) {
        s.setInt(keyName(i), i);
        s.setString("long", longValue(i));
        if (!s.lastWriteSucceeded()) _exit(4);
        if (i == first) {
            const char byte = 1;
            if (write(readyFd, &byte, 1) != 1) _exit(5);
        }
    }
    _exit(0);
}

}  // namespace

TEST(CrashSafety, WriterKilledAtRandomMomentsNeverTearsTheFileOrLosesAKey) {
    TestFolder dir;
    const auto file = dir / PreferencesStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 15000);

    int previous = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto k =
            prefs_test::KilledWriter::run([&](int readyFd) { runWriter(file, readyFd); }, useconds_t(delayUs(rng)));
        ASSERT_TRUE(k.ok);
        ASSERT_TRUE(k.ready) << "the writer stopped before its first step, status " << k.status;
        ASSERT_TRUE(k.endedWell()) << k.status;

        // Both the file and its copy are whole JSON, never empty or cut short.
        EXPECT_TRUE(prefs_test::isJsonObject(prefs_test::readFile(file)));
        EXPECT_TRUE(prefs_test::isJsonObject(prefs_test::readFile(dir / "prefs.json.bak")));

        prefs_test::LogCapture log;
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
        ASSERT_EQ(s.source(), PreferencesStore::Source::MainFile);
        EXPECT_TRUE(s.movedAside().empty());
        EXPECT_TRUE(log.lines().empty());

        const int steps = countSteps(s);
        EXPECT_GT(steps, previous) << "the step reported on disk is there";
        for (int i = 0; i < steps; ++i) ASSERT_EQ(s.getInt(keyName(i)), i) << keyName(i);
        EXPECT_EQ(s.keys().size(), size_t(steps) + 1) << "only keys the writer wrote";
        // The long value is the one of the last step, or of the one before when the kill fell between
        // the step's two writes.
        const int longStep = stepOfLongValue(s.getString("long"));
        EXPECT_TRUE(longStep == steps - 1 || longStep == steps - 2) << longStep << " after " << steps;
        previous = steps;
    }
}
