#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "race/BikeData.h"
#include "race/LevelData.h"

namespace fs = std::filesystem;

namespace {

TEST(LevelData, ShippedLevelsLoadAndGrowHarder) {
    std::vector<LevelData> levels;
    std::string err;
    ASSERT_TRUE(loadAllLevels(DR_ASSETS_DIR, levels, err)) << err;
    ASSERT_EQ(levels.size(), 15u);
    int lastReward = 0;
    for (auto& l : levels) {
        SCOPED_TRACE(l.file);
        EXPECT_EQ(l.theme, (l.number - 1) / 5) << "five levels per theme: desert, jungle, snow";
        EXPECT_GT(l.reward, lastReward);
        lastReward = l.reward;
        TerrainProfile p = buildProfile(l);
        float length = p.finishX - p.startX;
        EXPECT_GE(length, 900);
        EXPECT_LE(length, 2000);
        for (size_t i = 1; i < p.points.size(); ++i) ASSERT_GT(p.points[i].x, p.points[i - 1].x);
        // Walls at both ends keep bikes in the world.
        EXPECT_GT(p.points.front().y, p.heightAt(p.startX) + 20);
        EXPECT_GT(p.points.back().y, p.heightAt(p.finishX) + 20);
    }
    // Later levels have more air: the steepest descent grows with the level number.
    auto steepestDrop = [](const LevelData& l) {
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
    fs::path dir = fs::temp_directory_path() / ("dirtrush-level-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir / "levels"); }
    void TearDown() override { fs::remove_all(dir); }
    std::string loadWith(const std::string& body) {
        std::ofstream(dir / "levels" / "index.json") << R"({"levels": ["level_01.json"]})";
        std::ofstream(dir / "levels" / "level_01.json") << body;
        std::vector<LevelData> levels;
        std::string err;
        EXPECT_FALSE(loadAllLevels(dir, levels, err));
        return err;
    }
};

TEST_F(BrokenLevel, MessagesNameTheFileAndTheField) {
    const std::string good = R"("number": 1, "name": "T", "theme": "desert", "reward": 10)";
    struct Case {
        std::string body;
        std::string mentions;
    };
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
        EXPECT_LT(err.size(), 400u) << "the message does not carry the file's text";
        EXPECT_EQ(err.find('\x01'), std::string::npos);
    }
}

TEST(BikeData, ASyntaxErrorNamesTheLineAndColumn) {
    const fs::path dir = fs::temp_directory_path() / ("dirtrush-bike-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "bikes");
    std::ofstream(dir / "bikes" / "bikes.json")
        << "{\n  \"bikes\": [\n    {\"name\": \"A\", \"price\": 0,, }\n  ]\n}\n";
    BikeCatalog c;
    std::string err;
    EXPECT_FALSE(loadBikeCatalog(dir, c, err));
    fs::remove_all(dir);
    EXPECT_NE(err.find("bikes.json: not valid JSON at line 3, column 30"), std::string::npos) << err;
}

TEST(BikeData, CatalogLoadsTenBikesAndRiderTemplates) {
    BikeCatalog c;
    std::string err;
    ASSERT_TRUE(loadBikeCatalog(DR_ASSETS_DIR, c, err)) << err;
    ASSERT_EQ(c.bikes.size(), 10u);
    EXPECT_EQ(c.bikes[0].price, 0);
    for (size_t i = 1; i < c.bikes.size(); ++i) EXPECT_GT(c.bikes[i].price, c.bikes[i - 1].price);
    ASSERT_GE(c.riders.size(), 5u);
    bool hardest = false;
    for (auto& r : c.riders) hardest |= r.difficulty == 3;
    EXPECT_TRUE(hardest);
}

}  // namespace
