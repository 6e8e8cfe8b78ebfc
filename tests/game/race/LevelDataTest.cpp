/*
 * Drives the level and bike loaders with the shipped assets and with files written into temporary
 * folders. The shipped data must load and keep its orderings, while each damaged file must be
 * refused with a message that names the file and the field or position at fault. The tests of
 * broken levels share one fixture, which owns a scratch folder for the length of a test. Some go
 * through the index, as the game's own levels do, and others hand a single file to the loader.
 * Messages are matched by substring, so their remaining wording is free to change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "race/BikeData.h"
#include "race/LevelData.h"

namespace fs = std::filesystem;

namespace {

TEST(LevelData, ShippedLevelsLoadAndGrowHarder) {
    std::vector<LevelData> levels;
    std::string err;
    ASSERT_TRUE(loadAllLevels(DR_ASSETS_DIR, levels, err)) << err;
    ASSERT_EQ(levels.size(), 15u);
    // Starting from 0 also requires the first level to pay something.
    int lastReward = 0;
    for (auto& l : levels) {
        SCOPED_TRACE(l.file);
        // Integer division makes the blocks: level 5 gives 4 / 5 = 0, level 6 gives 5 / 5 = 1 and
        // level 15 gives 14 / 5 = 2.
        EXPECT_EQ(l.theme, (l.number - 1) / 5) << "five levels per theme: desert, jungle, snow";
        EXPECT_GT(l.reward, lastReward);
        lastReward = l.reward;
        TerrainProfile p = buildProfile(l);
        float length = p.finishX - p.startX;
        EXPECT_GE(length, 900);
        EXPECT_LE(length, 2000);
        // Two points at the same x would make the slope computed further down divide by zero, so
        // this stops the test instead of carrying on.
        for (size_t i = 1; i < p.points.size(); ++i) ASSERT_GT(p.points[i].x, p.points[i - 1].x);
        // Walls at both ends keep bikes in the world.
        EXPECT_GT(p.points.front().y, p.heightAt(p.startX) + 20);
        EXPECT_GT(p.points.back().y, p.heightAt(p.finishX) + 20);
    }
    // Later levels have more air: the steepest descent grows with the level number.
    auto steepestDrop = [](const LevelData& l) {
        // Only points strictly between start and finish count, which keeps the end walls out of
        // the result. A fall of 3 over 1.5 ahead scores 2; climbs come out negative and leave the
        // initial 0 standing.
        TerrainProfile p = buildProfile(l);
        float worst = 0;
        for (size_t i = 1; i < p.points.size(); ++i)
            if (p.points[i].x > p.startX && p.points[i].x < p.finishX)
                worst = std::max(worst, (p.points[i - 1].y - p.points[i].y) / (p.points[i].x - p.points[i - 1].x));
        return worst;
    };
    EXPECT_GT(steepestDrop(levels[14]), steepestDrop(levels[0]));
    // The four- and six-rider fields ride faster on later levels.
    EXPECT_GT(levels[14].fieldPace, levels[0].fieldPace);
}

// The first flat ends at x = 20 and the cliff drops 10 over the next 5. At 22.5 the track is
// therefore 2.5 * 2 = 5 down, and at 25.1 it is just past the foot, at the full depth.
TEST(LevelData, ACliffFallsByItsDepthTwoUnitsForEachUnitAhead) {
    LevelData l;
    l.segments = {{TerrainSegment::Kind::flat, 20, 0, 0},
                  {TerrainSegment::Kind::cliff, 5, 10, 0},
                  {TerrainSegment::Kind::flat, 20, 0, 0}};
    const TerrainProfile p = buildProfile(l, 0.25f);
    EXPECT_NEAR(p.heightAt(19.9f), 0.0f, 1e-3f);
    EXPECT_NEAR(p.heightAt(22.5f), -5.0f, 0.05f) << "half way down";
    EXPECT_NEAR(p.heightAt(25.1f), -10.0f, 1e-3f) << "and flat below";
}

class BrokenLevel : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("dirtrush-level-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir / "levels"); }
    void TearDown() override { fs::remove_all(dir); }
    // Writes an index with a single level and the given text as that level, expects the load to
    // fail and returns the message. Both files are written anew on each call, so a test can call
    // it repeatedly.
    std::string loadWith(const std::string& body) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(dir / "levels" / "index.json") << R"({"levels": ["level_01.json"]})";
        std::ofstream(dir / "levels" / "level_01.json") << body;
        std::vector<LevelData> levels;
        std::string err;
        EXPECT_FALSE(loadAllLevels(dir, levels, err));
        return err;
    }
};

TEST_F(BrokenLevel, MessagesNameTheFileAndTheField) {
    // Left without braces so that a case can either close the object as it stands, with no
    // segments, or append more members first.
    const std::string good = R"("number": 1, "name": "T", "theme": "desert", "reward": 10)";
    struct Case {
        std::string body;
        std::string mentions;
    };
    // Each body has one thing wrong with it. The one numbered 2 is otherwise valid: it is refused
    // because it is the first entry in the index, where 1 is expected.
    const Case cases[] = {
        {"{" + good + "}", "level_01.json: segments: missing"},
        {"{" + good + R"(, "segments": [{"type": "flat"}]})", "segments[0].length: missing"},
        {"{" + good + R"(, "segments": [{"type": "flat", "length": "long"}]})",
         "segments[0].length: expected a number"},
        {"{" + good + R"(, "segments": [{"type": "loop", "length": 5}]})", "segments[0].type: unknown segment type"},
        {"{" + good + R"(, "segments": [{"type": "kicker", "length": 4, "height": 9}]})", "segments[0].height"},
        {"{" + good + R"(, "segments": [{"type": "cliff", "depth": 40}]})", "segments[0].depth"},
        {"{" + good + R"(, "fieldPace": 4, "segments": [{"type": "flat", "length": 5}]})", "fieldPace"},
        {R"({"number": 1, "name": "T", "theme": "lava", "reward": 1, "segments": []})", "theme: must be desert"},
        {R"({"number": 2, "name": "T", "theme": "snow", "reward": 1, "segments": [{"type": "flat", "length": 5}]})",
         "number: expected 1"},
        {"{ not json", "level_01.json: not valid JSON"},
        {"[1, 2]", "the top level must be an object"},
    };
    for (auto& c : cases) EXPECT_NE(loadWith(c.body).find(c.mentions), std::string::npos) << c.body;
    // The loader is called directly from here on, because loadWith would write the index back.
    fs::remove(dir / "levels" / "index.json");
    std::vector<LevelData> levels;
    std::string err;
    EXPECT_FALSE(loadAllLevels(dir, levels, err));
    EXPECT_NE(err.find("index.json: cannot read the file"), std::string::npos) << err;
}

TEST_F(BrokenLevel, SyntaxErrorsNameTheLineAndColumnAndDoNotRepeatTheFile) {
    struct Case {
        std::string body;
        std::string mentions;
    };
    const std::string huge(1'000'000, 'z');
    // Lines and columns count from 1. In the second body the first comma is character 13 and the
    // surplus one 14. The unclosed string has 10 characters before its million letters, so the
    // text ends at 1000010 and the error lies one past it. The last body is well-formed, but 1
    // followed by 400 zeros exceeds the largest double, so its message carries no position.
    const Case cases[] = {
        {"{\n  \"number\": 1,\n  \"name\": \"T\"\n  \"theme\": \"desert\"\n}", "not valid JSON at line 4, column 9"},
        {"{\"number\": 1,,}", "not valid JSON at line 1, column 14"},
        {"{\"name\": \"" + huge, "not valid JSON at line 1, column 1000011"},
        {"{\"name\": \"bad \x01 byte\"}", "not valid JSON at line 1, column 15"},
        {"{\"number\": 1" + std::string(400, '0') + "}", "not valid JSON: a number is too large to hold"},
    };
    for (auto& c : cases) {
        const std::string err = loadWith(c.body);
        EXPECT_NE(err.find("level_01.json: " + c.mentions), std::string::npos) << err.substr(0, 300);
        // The million-letter body would break this limit if its text were quoted, and cutting the
        // failure output to 300 characters keeps the test log readable in that event.
        EXPECT_LT(err.size(), 400u) << "the message does not carry the file's text";
        EXPECT_EQ(err.find('\x01'), std::string::npos);
    }
}

// One level file read on its own, as a level from a player is: each field of the format missing, of the
// wrong type and out of range is refused with a message naming that field.
TEST_F(BrokenLevel, EachFieldIsCheckedByTheOneLoader) {
    const auto file = dir / "mine.json";
    // Replaces the file on each call and reads it into a fresh level, so nothing from an earlier
    // case can stand in for a missing field.
    auto load = [&](const nlohmann::json& j, std::string& err) {
        std::ofstream(file, std::ios::trunc) << j.dump();
        LevelData level;
        return loadLevelFile(file, level, err);
    };
    // This document has to load, so that each refusal below can only come from the one field
    // changed. The JSON library turns a braced list made up of pairs that start with a string into
    // an object and other lists into an array, so the segments become an array of two objects.
    const nlohmann::json good = {
        {"format", 1},
        {"number", 3},
        {"name", "Mine"},
        {"theme", "snow"},
        {"reward", 0},
        {"segments", {{{"type", "flat"}, {"length", 20}}, {{"type", "kicker"}, {"length", 10}, {"height", 2}}}}};
    std::string err;
    ASSERT_TRUE(load(good, err)) << err;
    nlohmann::json noFormat = good;
    noFormat.erase("format");
    EXPECT_TRUE(load(noFormat, err)) << "a file without a format is of format 1: " << err;

    struct Case {
        const char* pointer;  // the field changed, as a JSON pointer
        nlohmann::json value;  // null: the field is removed
        const char* message;
    };
    // Some values aim at a particular trap. 4294967297 is 2^32 + 1 and would become 1 if cut to 32
    // bits before the range test. A height of 6 lies within 0.2 to 15 but is too steep over a
    // length of 10. Format 2 is within the range too, yet gets its own message about being newer.
    const Case cases[] = {
        {"/number", nullptr, "mine.json: number: missing"},
        {"/name", nullptr, "mine.json: name: missing"},
        {"/theme", nullptr, "mine.json: theme: missing"},
        {"/reward", nullptr, "mine.json: reward: missing"},
        {"/segments", nullptr, "mine.json: segments: missing"},
        {"/segments/1/type", nullptr, "segments[1].type: missing"},
        {"/segments/1/height", nullptr, "segments[1].height: missing"},
        {"/format", "1", "format: expected a whole number"},
        {"/number", 2.5, "number: expected a whole number"},
        {"/name", 7, "name: expected a text"},
        {"/theme", true, "theme: expected a text"},
        {"/reward", "lots", "reward: expected a whole number"},
        {"/segments", "flat", "segments: expected a list"},
        {"/segments/0", 5, "segments[0].type: expected an object"},
        {"/segments/0/length", "far", "segments[0].length: expected a number"},
        {"/format", 2, "format: format 2 is newer than this game reads (1)"},
        {"/format", 0, "format: must lie in 1 to 1000, got 0"},
        {"/number", 0, "number: must lie in 1 to 999, got 0"},
        {"/number", 4294967297LL, "number: must lie in 1 to 999"},
        {"/theme", "lava", "theme: must be desert, jungle or snow"},
        {"/reward", -1, "reward: must lie in 0 to 1000000, got -1"},
        {"/segments", nlohmann::json::array(), "segments: the track needs at least one segment"},
        {"/segments/0/length", 0.5, "segments[0].length: must lie in 1 to 2000"},
        {"/segments/0/length", 1e300, "segments[0].length: must lie in 1 to 2000"},
        {"/segments/1/height", 20, "segments[1].height: must lie in 0.2 to 15"},
        {"/segments/1/height", 6, "segments[1].height: too steep for its length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json j = good;
        const nlohmann::json::json_pointer at(c.pointer);
        // Removal goes through the parent object: "/segments/1/height" erases "height" from the
        // second segment, and for a top-level field the parent is the whole document.
        if (c.value.is_null())
            j[at.parent_pointer()].erase(at.back());
        else
            j[at] = c.value;
        // Otherwise a message left by the previous case could satisfy the search.
        err.clear();
        EXPECT_FALSE(load(j, err));
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(BrokenLevel, TooManySegmentsOrTooLongATrackOrTooLargeAFileIsRefused) {
    const auto file = dir / "mine.json";
    auto loadText = [&](const std::string& text) {
        std::ofstream(file, std::ios::trunc | std::ios::binary) << text;
        LevelData level;
        std::string err;
        EXPECT_FALSE(loadLevelFile(file, level, err));
        return err;
    };
    // The first push_back turns the still absent "segments" member from null into an array.
    auto withSegments = [](size_t n, double length) {
        nlohmann::json j = {{"number", 1}, {"name", "L"}, {"theme", "desert"}, {"reward", 0}};
        for (size_t i = 0; i < n; ++i) j["segments"].push_back({{"type", "flat"}, {"length", length}});
        return j.dump();
    };
    // 401 segments of 1 m stay far below the length limit, so only their number can be the reason.
    EXPECT_NE(loadText(withSegments(LevelData::kMaxSegments + 1, 1)).find("segments: more than 400 segments (401)"),
              std::string::npos);
    // Eleven segments of 2000 m pass the segment cap but not the track's length.
    EXPECT_NE(loadText(withSegments(11, 2000)).find("segments[10].length: the track grows longer than 20000 m"),
              std::string::npos);
    // At the caps the level loads.
    std::ofstream(file, std::ios::trunc) << withSegments(LevelData::kMaxSegments, 50);
    LevelData level;
    std::string err;
    // 400 segments of 50 m add up to exactly 20000 m, so both limits are reached at once and both
    // are inclusive.
    EXPECT_TRUE(loadLevelFile(file, level, err)) << err;
    EXPECT_EQ(level.segments.size(), LevelData::kMaxSegments);

    // 50 MB of valid JSON (one long name) is refused unread, quickly and with a short message.
    const std::string big = R"({"name": ")" + std::string(50u << 20, 'a') + R"("})";
    // The time measured includes writing the 50 MB to disk, hence the generous limit of five
    // seconds.
    const auto t0 = std::chrono::steady_clock::now();
    err = loadText(big);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_NE(err.find("mine.json: larger than 4 MB, not read"), std::string::npos) << err.substr(0, 200);
    EXPECT_LT(err.size(), 300u);
}

TEST(BikeData, ASyntaxErrorNamesTheLineAndColumn) {
    const fs::path dir = fs::temp_directory_path() / ("dirtrush-bike-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "bikes");
    std::ofstream(dir / "bikes" / "bikes.json")
        << "{\n  \"bikes\": [\n    {\"name\": \"A\", \"price\": 0,, }\n  ]\n}\n";
    BikeCatalog c;
    std::string err;
    EXPECT_FALSE(loadBikeCatalog(dir, c, err));
    // The expectation above does not end the test when it fails, so the folder is removed either
    // way.
    fs::remove_all(dir);
    EXPECT_NE(err.find("bikes.json: not valid JSON at line 3, column 30"), std::string::npos) << err;
}

TEST(BikeData, CatalogLoadsTenBikesAndRiderTemplates) {
    BikeCatalog c;
    std::string err;
    ASSERT_TRUE(loadBikeCatalog(DR_ASSETS_DIR, c, err)) << err;
    ASSERT_EQ(c.bikes.size(), 10u);
    EXPECT_EQ(c.bikes[0].price, 0);
    // Prices must rise strictly, so two bikes at the same price fail.
    for (size_t i = 1; i < c.bikes.size(); ++i) EXPECT_GT(c.bikes[i].price, c.bikes[i - 1].price);
    ASSERT_GE(c.riders.size(), 5u);
    bool hardest = false;
    // The comparison binds tighter than |=, so one template of difficulty 3 is enough to set the
    // flag.
    for (auto& r : c.riders) hardest |= r.difficulty == 3;
    EXPECT_TRUE(hardest);
}

}  // namespace
