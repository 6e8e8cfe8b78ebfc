// The player's own levels in the data folder: which names a player may give, every built-in level
// through the one writer and back, a writer killed mid-save, and what the store refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "../../engine/prefs/KilledWriter.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/Prefs.h"
#include "progress/UserLevels.h"

namespace fs = std::filesystem;

namespace {

// A store with a file in a fresh folder, attached for the test, as the game's is.
class UserLevelsTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dirtrush-userlevels-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        ASSERT_TRUE(store.open(dir / eng::PreferencesStore::kFileName));
        eng::Prefs::use(&store);
    }
    void TearDown() override {
        eng::Prefs::use(nullptr);
        fs::remove_all(dir);
    }
    fs::path levels() const { return dir / "levels"; }
    static LevelData level(float flat = 50) {
        LevelData l;
        l.number = 1;
        l.name = "x";
        l.theme = 1;
        l.segments = {{TerrainSegment::Kind::flat, flat, 0, 0}, {TerrainSegment::Kind::kicker, 12, 2.5f, 0}};
        return l;
    }
    static void put(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    fs::path dir;
    eng::PreferencesStore store;
};

std::vector<LevelData> builtInLevels() {
    std::vector<LevelData> all;
    std::string error;
    EXPECT_TRUE(loadAllLevels(DR_ASSETS_DIR, all, error)) << error;
    return all;
}

}  // namespace

TEST(UserLevelNames, OnlyPlainNamesThatAreNeverAPath) {
    struct Case {
        std::string name;
        bool ok;
    };
    const Case cases[] = {
        {"a", true},
        {"My Level 2", true},
        {"dirt_rush-07", true},
        {std::string(32, 'z'), true},
        {"trailing ", true},
        {"", false},
        {std::string(33, 'z'), false},
        {" leading", false},
        {"../prefs", false},
        {"a/b", false},
        {"a\\b", false},
        {"level.json", false},
        {".", false},
        {"tab\there", false},
        {"new\nline", false},
        {std::string("nul\0in", 6), false},
        {"caf\xc3\xa9", false},  // letters outside ASCII: not every file system spells them alike
        {"a*b", false},
        {"\"quoted\"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UserLevels::validName(c.name), c.ok) << '"' << c.name << '"';
}

TEST(UserLevelNames, EveryBuiltInLevelComesBackFromTheOneWriterExactly) {
    for (const auto& original : builtInLevels()) {
        const std::string text = levelFileText(original);
        LevelData back;
        std::string error;
        ASSERT_TRUE(loadLevelText(text, original.file, back, error)) << error << "\n" << text;
        EXPECT_EQ(back, original) << original.file << "\n" << text;
        EXPECT_EQ(levelFileText(back), text) << "written again, the same bytes";
    }
}

TEST_F(UserLevelsTest, ASavedLevelIsListedAndLoadsAsSaved) {
    EXPECT_TRUE(UserLevels::names().empty()) << "no folder yet";
    EXPECT_EQ(UserLevels::folder(), levels());
    std::string error;
    // Every built-in level saved as the player's: back as it was, under its new name and paying nothing.
    const auto all = builtInLevels();
    for (const auto& original : all) {
        const std::string name = "copy " + std::to_string(original.number);
        ASSERT_TRUE(UserLevels::save(name, original, error)) << error;
        LevelData back;
        ASSERT_TRUE(UserLevels::load(name, back, error)) << error;
        LevelData expected = original;
        expected.name = name;
        expected.reward = 0;
        expected.file = (levels() / (name + ".json")).string();
        EXPECT_EQ(back, expected) << name;
    }
    // Sorted by name whatever the case; names of files that are not levels are not listed.
    ASSERT_TRUE(UserLevels::save("alpha", level(), error)) << error;
    ASSERT_TRUE(UserLevels::save("Beta", level(), error)) << error;
    put(levels() / "not a level.txt", "{}");
    put(levels() / ".hidden.json", "{}");
    fs::create_directories(levels() / "folder.json");
    const auto names = UserLevels::names();
    ASSERT_EQ(names.size(), all.size() + 2);
    EXPECT_EQ(names[0], "alpha");
    EXPECT_EQ(names[1], "Beta");
    EXPECT_EQ(names[2], "copy 1");
    EXPECT_EQ(names.back(), "copy 9");

    store.setInt("totalCoins", 5);
    EXPECT_TRUE(UserLevels::remove("alpha"));
    EXPECT_FALSE(UserLevels::remove("alpha")) << "gone already";
    EXPECT_FALSE(UserLevels::remove("../prefs"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
    LevelData back;
    EXPECT_FALSE(UserLevels::load("alpha", back, error));
    EXPECT_NE(error.find("alpha"), std::string::npos) << error;
}

TEST_F(UserLevelsTest, WhatTheLoaderWouldRefuseIsNeverWritten) {
    std::string error;
    ASSERT_TRUE(UserLevels::save("mine", level(40), error)) << error;

    struct Case {
        const char* what;
        std::string name;
        LevelData level;
        const char* says;
    };
    LevelData steep = level();
    steep.segments[1].height = 9;  // a kicker lip past 45 degrees
    LevelData empty = level();
    empty.segments.clear();
    LevelData unnumbered = level();
    unnumbered.number = 0;
    LevelData tooMany = level();
    tooMany.segments.assign(LevelData::kMaxSegments + 1, {TerrainSegment::Kind::flat, 10, 0, 0});
    const Case cases[] = {
        {"a path for a name", "../mine", level(), "name"},
        {"an empty name", "", level(), "name"},
        {"a too steep kicker", "mine", steep, "segments[1].height"},
        {"no segment", "mine", empty, "segments"},
        {"no number", "mine", unnumbered, "number"},
        {"too many segments", "mine", tooMany, "segments"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(UserLevels::save(c.name, c.level, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
    }
    LevelData back;
    ASSERT_TRUE(UserLevels::load("mine", back, error)) << error;
    EXPECT_EQ(back.segments, level(40).segments) << "the kept level is untouched";

    // A file damaged by hand is refused in one line naming the field, and is still listed (the page
    // shows it as one that cannot be raced).
    put(levels() / "broken.json", R"({"number": 1, "name": "b", "theme": "moon", "reward": 0, "segments": []})");
    EXPECT_FALSE(UserLevels::load("broken", back, error));
    EXPECT_NE(error.find("theme"), std::string::npos) << error;
    EXPECT_EQ(UserLevels::names(), (std::vector<std::string>{"broken", "mine"}));
}

TEST_F(UserLevelsTest, NoMoreThanTheCapOfLevelsButAKeptOneMayStillBeSavedAgain) {
    std::string error;
    for (size_t i = 0; i < UserLevels::kMaxLevels; ++i)
        put(levels() / ("l" + std::to_string(i) + ".json"), levelFileText(level()));
    EXPECT_FALSE(UserLevels::save("one more", level(), error));
    EXPECT_NE(error.find("200"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(levels() / "one more.json"));
    EXPECT_TRUE(UserLevels::save("l7", level(60), error)) << error;
    EXPECT_EQ(UserLevels::names().size(), UserLevels::kMaxLevels);
}

TEST_F(UserLevelsTest, ASaveKilledAtAnyMomentLeavesTheOldLevelOrTheNewOneWhole) {
    // The child saves two tracks by turns as fast as it can; whenever it is killed, the level reads as
    // one of them, and what a cut-short save left behind is never listed.
    const LevelData a = level(40), b = level(80);
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::string error;
    ASSERT_TRUE(UserLevels::save("race", a, error)) << error;
    for (int round = 0; round < 12; ++round) {
        const auto k = prefs_test::KilledWriter::run(
            [&](int readyFd) {
                std::string err;
                for (int i = 0; i < 100000; ++i) {
                    if (!UserLevels::save("race", i % 2 ? a : b, err)) _exit(4);
                    const char byte = 1;
                    if (i == 0 && write(readyFd, &byte, 1) != 1) _exit(5);
                }
            },
            useconds_t(delayUs(rng)));
        ASSERT_TRUE(k.ok);
        ASSERT_TRUE(k.ready) << "the writer stopped before its first save, status " << k.status;
        LevelData back;
        ASSERT_TRUE(UserLevels::load("race", back, error)) << "round " << round << ": " << error;
        EXPECT_TRUE(back.segments == a.segments || back.segments == b.segments) << "round " << round;
        EXPECT_EQ(UserLevels::names(), std::vector<std::string>{"race"}) << "round " << round;
    }
}
