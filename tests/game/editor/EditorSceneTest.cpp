// The editor scene driven through the test driver with the mouse, as a player would: a kicker added
// from the palette, reshaped by its handle, dragged to the front, undone and redone; the view zoomed
// by the wheel and panned; saved and checked in the background; ridden, and Escape back to the editor
// as it was. And the check refusing a wall no bike can climb, with the marker where the rider stuck.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "game/RaceFixture.h"
#include "editor/EditorPanel.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "engine/ui/UIRect.h"
#include "progress/UserLevels.h"
#include "race/GameManager.h"

using Kind = TerrainSegment::Kind;

namespace {

// Where the editor stands: what a ride must leave as it was.
struct Where {
    LevelData level;
    int selected;
    glm::vec2 centre;
    float halfHeight;
    bool operator==(const Where&) const = default;
};

class EditorScene : public testing::Test {
protected:
    void SetUp() override {
        LevelCheck::program() = DR_GAME_BINARY;
        EditorSession::current().clear();
        EditorRequest::pending() = EditorRequest{};  // a new level, as NEW LEVEL asks
        std::string err;
        ASSERT_TRUE(run.d().load(EditorSession::kSceneName, err)) << err;
        run.d().frames(2);
        ASSERT_TRUE(LevelEditor::_instance.exists());
    }
    void TearDown() override { EditorSession::current().clear(); }

    EditorModel& model() { return EditorSession::current().model; }
    LevelEditor& editor() { return *LevelEditor::_instance.get(); }
    EditorPanel& panel() { return *run.engine().world().findOfType<EditorPanel>(); }

    // A click of the left mouse button on a panel button, at its middle.
    void click(const std::string& button) {
        std::string err;
        eng::SceneObject* o = run.d().find(button, err);
        ASSERT_NE(o, nullptr) << err;
        const glm::vec2 at = eng::elementScreenCenter(*o);
        ASSERT_TRUE(run.d().mouseDown(at, err)) << err;
        run.d().frames(1);
        ASSERT_TRUE(run.d().mouseUp(err)) << err;
        run.d().frames(2);
    }
    // A drag with the left button from one screen point to another, in a few steps.
    void drag(glm::vec2 from, glm::vec2 to) {
        std::string err;
        ASSERT_TRUE(run.d().mouseDown(from, err)) << err;
        run.d().frames(1);
        for (int i = 1; i <= 4; ++i) {
            ASSERT_TRUE(run.d().mouseMove(from + (to - from) * (float(i) / 4), err)) << err;
            run.d().frames(1);
        }
        ASSERT_TRUE(run.d().mouseUp(err)) << err;
        run.d().frames(2);
    }
    void keys(std::initializer_list<const char*> held, const char* key) {
        std::string err;
        for (auto* k : held) ASSERT_TRUE(run.d().keyDown(k, err)) << err;
        ASSERT_TRUE(run.d().key(key, err)) << err;
        run.d().frames(1);
        for (auto* k : held) ASSERT_TRUE(run.d().keyUp(k, err)) << err;
        run.d().frames(1);
    }
    // Frames until the check has ended (it rides in another process; the editor keeps drawing).
    void waitForTheCheck() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        int frames = 0;
        while (panel().checking || frames < 2) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "the check did not end";
            run.d().frames(1);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<Kind> kinds() {
        std::vector<Kind> out;
        for (const auto& s : model().level().segments) out.push_back(s.kind);
        return out;
    }
    glm::vec2 screenOfSegment(int i) {
        const auto& p = editor().profile();
        const float x = (p.segmentX[size_t(i)] + p.segmentX[size_t(i) + 1]) / 2;
        return editor().toScreen({x, p.heightAt(x) - 0.5f});
    }

    test::GameRun run;
};

}  // namespace

TEST_F(EditorScene, AKickerAddedMovedUndoneRedoneSavedRiddenAndBackWhereItWas) {
    std::string err;
    click("AddHills");
    click("AddKicker");
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker}));
    EXPECT_EQ(model().selected(), 2);
    EXPECT_EQ(panel().selectedCaption->text, "KICKER (3 OF 3)");

    // The lip handle dragged up: the kicker grows, snapped to the grid, and the panel shows it.
    editor().FrameTrack();
    run.d().frames(1);
    const glm::vec2 lip = editor().toScreen(*editor().heightHandleAt());
    const float perMetre = editor().toScreen({0, 0}).y - editor().toScreen({0, 1}).y;
    drag(lip, lip - glm::vec2(0, 1.6f * perMetre));
    const float height = model().level().segments[2].height;
    EXPECT_NEAR(height, 2.5f + 1.5f, 0.26f);
    EXPECT_EQ(std::fmod(height, 0.25f), 0.0f);
    EXPECT_EQ(panel().fieldValues[1]->text, std::to_string(int(height)) + (height == std::floor(height) ? " M" : ""))
        << "HEIGHT on the panel";

    // Dragged onto the first segment: it moves to the front, still selected.
    drag(screenOfSegment(2), screenOfSegment(0));
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kicker, Kind::flat, Kind::hills}));
    EXPECT_EQ(model().selected(), 0);
    keys({"LeftControl"}, "Z");
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker}));
    keys({"LeftControl"}, "Y");
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::kicker, Kind::flat, Kind::hills}));
    click("Undo");
    click("Redo");
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::kicker, Kind::flat, Kind::hills}));
    // A quick chord: Control and Z down and up again before the next frame.
    for (const char* k : {"LeftControl", "Z"}) ASSERT_TRUE(run.d().keyDown(k, err)) << err;
    for (const char* k : {"Z", "LeftControl"}) ASSERT_TRUE(run.d().keyUp(k, err)) << err;
    run.d().frames(1);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker}));
    click("Redo");

    // The wheel zooms about the pointer; a drag of empty sky pans.
    auto& s = EditorSession::current();
    const glm::vec2 pointer{300, 200};
    const glm::vec2 under = editor().toWorld(pointer);
    const float before = s.viewHalfHeight;
    ASSERT_TRUE(run.d().wheel(3, pointer, err)) << err;
    run.d().frames(1);
    EXPECT_NEAR(s.viewHalfHeight, before / (1.2f * 1.2f * 1.2f), 1e-3f * before);
    EXPECT_NEAR(glm::length(editor().toScreen(under) - pointer), 0, 0.5f);
    const glm::vec2 centre = s.viewCentre;
    drag({400, 40}, {500, 40});
    EXPECT_LT(s.viewCentre.x, centre.x) << "the track follows the pointer";
    EXPECT_EQ(model().selected(), 0) << "a pan is no click on empty space";

    // SAVE: kept under its name at once, then checked while the editor runs on.
    click("Save");
    EXPECT_TRUE(panel().checking);
    EXPECT_TRUE(panel().saveRing->object().activeInHierarchy()) << "the ring turns on SAVE";
    waitForTheCheck();
    ASSERT_TRUE(s.verdict().has_value()) << s.status;
    EXPECT_TRUE(s.verdict()->finishable) << s.verdict()->json;
    ASSERT_TRUE(model().level().par.has_value());
    EXPECT_GT(*model().level().par, 5.0f);
    EXPECT_NE(panel().status->text.find("FINISHABLE  PAR"), std::string::npos) << panel().status->text;
    LevelData kept;
    ASSERT_TRUE(UserLevels::load("My Level", kept, err)) << err;
    EXPECT_EQ(kept.par, model().level().par) << "the par is kept with the level";
    EXPECT_EQ(kept.segments, model().level().segments);

    // RIDE: the race of the player alone on the level as it stands; Escape is back in the editor.
    const Where ready = {model().level(), model().selected(), s.viewCentre, s.viewHalfHeight};
    eng::Prefs::setString("help", "false");
    click("Ride");
    run.d().frames(1);
    ASSERT_EQ(run.engine().sceneName(), "GameScene");
    ASSERT_TRUE(run.engine().sceneError().empty()) << run.engine().sceneError();
    run.d().advance(7);
    auto* gm = GameManager::_instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->PlayVs, GameManager::playVs::onePlayer);
    ASSERT_NE(gm->raced(), nullptr);
    EXPECT_TRUE(gm->raced()->testRide);
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().frames(3);
    ASSERT_EQ(run.engine().sceneName(), EditorSession::kSceneName);
    const Where after = {model().level(), model().selected(), s.viewCentre, s.viewHalfHeight};
    EXPECT_EQ(after, ready) << "the same level, selection and view";
    EXPECT_FALSE(RaceRequest::pending()) << "the ride is over: no later race takes it again";
    click("Undo");
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::flat, Kind::hills, Kind::kicker})) << "and the same history";
}

TEST_F(EditorScene, AWallNoBikeCanClimbIsRefusedWithTheMarkerWhereTheRiderStuck) {
    // Three narrow, deep trenches: their far walls are near vertical.
    LevelData wall = EditorModel::blank();
    wall.name = "Wall";
    wall.segments = {{Kind::flat, 60, 0, 0},
                     {Kind::gap, 5, 8, 0},
                     {Kind::gap, 5, 8, 0},
                     {Kind::gap, 5, 8, 0},
                     {Kind::flat, 40, 0, 0}};
    model().reset(wall);
    run.d().frames(2);
    EXPECT_TRUE(editor().stuckMarker->points.empty());
    click("Save");
    waitForTheCheck();
    auto& s = EditorSession::current();
    ASSERT_TRUE(s.verdict().has_value()) << s.status;
    EXPECT_FALSE(s.verdict()->finishable) << s.verdict()->json;
    ASSERT_TRUE(model().level().stuckAt.has_value());
    EXPECT_GT(*model().level().stuckAt, 55.0f);
    EXPECT_LT(*model().level().stuckAt, 80.0f);
    EXPECT_NE(panel().status->text.find("NOT FINISHABLE: STUCK AT"), std::string::npos) << panel().status->text;
    run.d().frames(1);
    ASSERT_FALSE(editor().stuckMarker->points.empty()) << "the marker stands on the track";
    EXPECT_NEAR(editor().stuckMarker->points.front().x, *model().level().stuckAt, 1.0f);
    LevelData kept;
    std::string err;
    ASSERT_TRUE(UserLevels::load("Wall", kept, err)) << err;
    EXPECT_EQ(kept.stuckAt, model().level().stuckAt);
    EXPECT_FALSE(kept.par);
    // An edit makes the verdict the old track's: the marker goes.
    model().select(4);
    model().nudge(0, +1);
    run.d().frames(1);
    EXPECT_FALSE(model().level().stuckAt);
    EXPECT_TRUE(editor().stuckMarker->points.empty());
}
