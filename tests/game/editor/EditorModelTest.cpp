// The editor's model without a scene: edits, drags and their undo and redo; every edit stays a level
// the loader takes; each field loads at its bounds; every built-in level saved through the
// editor's save reads back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "editor/EditorModel.h"
#include "editor/EditorSession.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/Prefs.h"
#include "progress/UserLevels.h"
#include "race/SegmentRules.h"

namespace fs = std::filesystem;
using Kind = TerrainSegment::Kind;

namespace {

std::vector<Kind> kindsOf(const EditorModel& m) {
    std::vector<Kind> out;
    for (const auto& s : m.level().segments) out.push_back(s.kind);
    return out;
}

// Whether the loader reads the model's level back as it is.
void expectLoads(const LevelData& level, const std::string& what) {
    LevelData back;
    std::string error;
    ASSERT_TRUE(loadLevelText(levelFileText(level), "edited.json", back, error)) << what << ": " << error;
    EXPECT_EQ(back.segments, level.segments) << what;
}

}  // namespace

TEST(EditorModel, EachEditIsOneUndoStepAndADragIsOne) {
    EditorModel m;
    ASSERT_EQ(kindsOf(m), std::vector<Kind>{Kind::flat});
    EXPECT_FALSE(m.canUndo());
    ASSERT_TRUE(m.add(Kind::hills));
    ASSERT_TRUE(m.add(Kind::kicker));
    EXPECT_EQ(m.selected(), 2);
    EXPECT_EQ(kindsOf(m), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker}));
    // A drag of the kicker to the front and up is many changes and one step.
    m.beginDrag();
    ASSERT_TRUE(m.moveSelected(1));
    ASSERT_TRUE(m.moveSelected(0));
    ASSERT_TRUE(m.setField(1, 3.1f));
    m.endDrag();
    EXPECT_EQ(kindsOf(m), (std::vector<Kind>{Kind::kicker, Kind::flat, Kind::hills}));
    EXPECT_EQ(m.level().segments[0].height, 3.0f) << "heights snap to quarter metres";
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(kindsOf(m), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker}));
    EXPECT_EQ(m.selected(), 2) << "undo brings back the selection the edit was made with";
    EXPECT_EQ(m.level().segments[2].height, 2.5f);
    ASSERT_TRUE(m.redo());
    EXPECT_EQ(kindsOf(m), (std::vector<Kind>{Kind::kicker, Kind::flat, Kind::hills}));
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(kindsOf(m), std::vector<Kind>{Kind::flat});
    EXPECT_FALSE(m.undo());
    ASSERT_TRUE(m.redo());
    // A new edit forgets what could be redone.
    ASSERT_TRUE(m.setTheme(2));
    EXPECT_FALSE(m.canRedo());
    // The last segment is never removed, and a drag that changed nothing is no step.
    m.select(0);
    ASSERT_TRUE(m.removeSelected());
    EXPECT_FALSE(m.removeSelected());
    const size_t steps = [&] {
        size_t n = 0;
        EditorModel copy = m;
        while (copy.undo()) ++n;
        return n;
    }();
    m.beginDrag();
    m.endDrag();
    size_t after = 0;
    while (m.undo()) ++after;
    EXPECT_EQ(after, steps);
}

TEST(EditorModel, EveryEditStaysALevelTheLoaderTakes) {
    const float values[] = {-1e9f, -250, -1, 0, 0.1f, 0.2f, 1.9f, 7.3f, 44.4f, 399, 2001, 1e9f};
    for (bool snap : {true, false})
        for (Kind kind : segmentRules::kinds()) {
            EditorModel m;
            m.snap = snap;
            ASSERT_TRUE(m.add(kind));
            const auto& fields = segmentRules::fields(kind);
            for (size_t f = 0; f < fields.size(); ++f)
                for (float v : values) {
                    m.setField(f, v);
                    expectLoads(m.level(), std::string(segmentRules::kindName(kind)) + "." + fields[f].name + " = " +
                                               std::to_string(v));
                }
            EXPECT_FALSE(m.setField(0, std::numeric_limits<float>::quiet_NaN()));
        }
    // The caps: no more segments than a level may have, no longer a track.
    EditorModel m;
    while (m.add(Kind::bumps)) {}
    EXPECT_EQ(m.level().segments.size(), LevelData::kMaxSegments);
    expectLoads(m.level(), "every segment a level may have");
    EditorModel longest;
    for (int i = 0; i < 12; ++i) {
        longest.add(Kind::flat);
        longest.setField(0, 2000);
    }
    float total = 0;
    for (const auto& s : longest.level().segments) total += s.length;
    EXPECT_LE(total, LevelData::kMaxTrackLength);
    EXPECT_GT(total, LevelData::kMaxTrackLength - 100);
    expectLoads(longest.level(), "the longest track");
}

TEST(SegmentRules, EachFieldLoadsAtItsBoundsAsAFloatAndIsRefusedPastThem) {
    // Each field at its bounds, held as the editor holds it (a float) and written by the writer, loads;
    // a hair outside is refused by the loader, naming that field.
    for (Kind kind : segmentRules::kinds()) {
        const auto& fields = segmentRules::fields(kind);
        for (size_t f = 0; f < fields.size(); ++f) {
            const SegmentField& field = fields[f];
            for (float bound : {float(field.lo), float(field.hi)})
                for (float past : {0.0f, bound == float(field.lo) ? -0.01f : 0.01f}) {
                    LevelData l = EditorModel::blank();
                    TerrainSegment s = segmentRules::fresh(kind);
                    // The steepness rules ask for room: the longest length for a height, the least height
                    // for a length.
                    for (const auto& other : fields)
                        if (&other != &field) other.of(s) = float(other.isHeight() ? std::max(other.lo, 0.0) : other.hi);
                    field.of(s) = bound + past;
                    l.segments = {s};
                    LevelData back;
                    std::string error;
                    const bool loaded = loadLevelText(levelFileText(l), "bound.json", back, error);
                    const std::string what = std::string(segmentRules::kindName(kind)) + "." + field.name + " = " +
                                             std::to_string(bound + past);
                    if (past == 0.0f) {
                        EXPECT_TRUE(loaded) << what << ": " << error;
                    } else {
                        EXPECT_FALSE(loaded) << what;
                        EXPECT_NE(error.find(std::string("segments[0].") + field.name), std::string::npos)
                            << what << ": " << error;
                    }
                }
        }
    }
}

// A store with a file in a fresh folder, as the game's is.
class EditorSave : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dirtrush-editorsave-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ASSERT_TRUE(store.open(dir / eng::PreferencesStore::kFileName));
        eng::Prefs::use(&store);
        EditorSession::current().clear();
    }
    void TearDown() override {
        EditorSession::current().clear();
        LevelCheck::program() = DR_GAME_BINARY;
        eng::Prefs::use(nullptr);
        fs::remove_all(dir);
    }
    fs::path dir;
    eng::PreferencesStore store;
};

TEST_F(EditorSave, EveryBuiltInLevelRoundTripsThroughTheEditorsSave) {
    std::vector<LevelData> all;
    std::string error;
    ASSERT_TRUE(loadAllLevels(DR_ASSETS_DIR, all, error)) << error;
    ASSERT_EQ(all.size(), 15u);
    // The check is not what this is about: one that cannot start says so and changes nothing.
    LevelCheck::program() = (dir / "no-such-game").string();
    auto& s = EditorSession::current();
    for (const auto& level : all) {
        s.model.reset(level);
        s.model.setName("built in " + std::to_string(level.number));
        ASSERT_TRUE(s.save(error)) << level.file << ": " << error;
        LevelData back;
        ASSERT_TRUE(UserLevels::load(s.model.level().name, back, error)) << error;
        EditorModel again;
        again.reset(back);
        EXPECT_EQ(again.level().segments, level.segments) << level.file;
        EXPECT_EQ(back.theme, level.theme) << level.file;
        EXPECT_EQ(back.fieldPace, level.fieldPace) << level.file;
        EXPECT_EQ(back.name, "built in " + std::to_string(level.number));
        EXPECT_EQ(back.reward, 0) << "a player's level pays nothing";
        while (s.check.running()) usleep(1000);
        EXPECT_TRUE(s.poll());
        EXPECT_NE(s.status.find("CHECK FAILED"), std::string::npos) << s.status;
        EXPECT_FALSE(s.model.level().par || s.model.level().stuckAt);
    }
}
