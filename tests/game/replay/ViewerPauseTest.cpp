// The viewer of a replay pauses it with the race's pause keys and a pad's Start, as often as they
// like, without any of their input reaching the race: the replay still ends on the recorded race's
// result and pose hash, and the race clock and the racers stand still while it is held.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../RaceFixture.h"
#include "engine/core/Module.h"
#include "engine/input/Input.h"
#include "race/RacePause.h"
#include "race/RaceRunner.h"
#include "race/ReplayFile.h"
#include "race/ReplayStart.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One thing the viewer does, `after` replayed frames (or as a stunt's slow motion starts).
struct ViewerPress {
    enum class Source { Key, Pad, Touch } source;
    std::string name;  // the key, or the pad button
    int after;  // frames of the replay before it; -1: once the race is in a stunt's slow motion
    bool togglesHold;
};

// Presses what the viewer presses, through the input module as the window's events do, and checks
// that a held replay keeps the race where it stood.
class Viewer : public eng::Module {
public:
    explicit Viewer(std::vector<ViewerPress> presses) : presses_(std::move(presses)) {}
    eng::ModuleSlot slot() const override { return eng::ModuleSlot::Input; }

    void endFrame() override {
        auto& engine_ = eng::engine();
        auto* in = eng::Input::current();
        if (!in || !in->replayLocked() || !RacePause::_instance.exists()) return;
        ++frame_;
        release(*in);
        const RacePause& pause = *RacePause::_instance.get();
        if (pause.viewerHeld) {
            ++heldFrames_;
            if (!holding_) {
                holding_ = true;
                ++holds_;
                clock_ = engine_.time().time();
                pose_ = RaceRunner::PoseHash();
            }
            EXPECT_EQ(engine_.time().time(), clock_) << "frame " << frame_;
            EXPECT_EQ(RaceRunner::PoseHash(), pose_) << "frame " << frame_;
            EXPECT_TRUE(pause.panel->activeInHierarchy());
            EXPECT_FALSE(pause.restartButton->activeSelf()) << "no restart in a replay";
            EXPECT_FALSE(pause.homeButton->activeSelf()) << "no home in a replay";
            // Held for a while, then let go by the next press in the list.
            if (++heldFor_ < 40) return;
        } else {
            if (holding_) {
                EXPECT_TRUE(pause.restartButton->activeSelf());
            }
            holding_ = false;
            heldFor_ = 0;
        }
        // A press takes a frame to arrive and the hold begins between frames: give it those.
        if (wait_ > 0 && --wait_ > 0) return;
        if (next_ >= presses_.size()) return;
        const ViewerPress& p = presses_[next_];
        const double scale = engine_.time().timeScale();
        if (p.after >= 0 ? frame_ < p.after : !(scale > 0 && scale < 1 && !pause.isPaused)) return;
        if (p.after < 0) slowMotionScale_ = scale;
        press(*in, p);
        ++next_;
        wait_ = 3;
    }

    size_t pressed() const { return next_; }
    int holds() const { return holds_; }
    int heldFrames() const { return heldFrames_; }
    /// The time scale of the slow motion the viewer paused in (0: none).
    double slowMotionScale() const { return slowMotionScale_; }

private:
    void press(eng::Input& in, const ViewerPress& p) {
        switch (p.source) {
            case ViewerPress::Source::Key: in.keyDown(p.name); break;
            case ViewerPress::Source::Pad: in.padButton(7, *eng::PadNames::button(p.name), true); break;
            case ViewerPress::Source::Touch: in.touchDown(5, {640, 360}); break;
        }
        up_ = [&in, p] {
            switch (p.source) {
                case ViewerPress::Source::Key: in.keyUp(p.name); break;
                case ViewerPress::Source::Pad: in.padButton(7, *eng::PadNames::button(p.name), false); break;
                case ViewerPress::Source::Touch: in.touchUp(5); break;
            }
        };
    }
    void release(eng::Input&) {
        if (up_) up_();
        up_ = nullptr;
    }

    std::vector<ViewerPress> presses_;
    size_t next_ = 0;
    int frame_ = 0, wait_ = 0, holds_ = 0, heldFrames_ = 0, heldFor_ = 0;
    bool holding_ = false;
    double clock_ = 0, slowMotionScale_ = 0;
    std::string pose_;
    std::function<void()> up_;
};

json withoutWallTime(json j) {
    j.erase("wallTime");
    return j;
}

// Replays `file` in this process, as --replay does, with the viewer pressing `presses`.
json replay(const ReplayFile& file, Viewer& viewer) {
    test::GameRun run(file.seed.value_or(1), DR_ASSETS_DIR, file.screenWidth, file.screenHeight);
    const RaceRunOptions o = startReplay(run.app(), file);
    run.engine().addModule(&viewer);
    json out;
    std::string err;
    EXPECT_TRUE(RaceRunner(run.app(), o).run(out, err)) << err;
    run.engine().removeModule(&viewer);
    return out;
}

TEST(ViewerPause, AWatchedReplayPausedAnyNumberOfTimesEndsOnTheRecordedRace) {
    // A recorded autopilot race with stunts (and so slow motion), recorded by the game itself.
    const fs::path dir = fs::temp_directory_path() / ("dirtrush-viewer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = "cd " + dir.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 240 " +
                            DR_GAME_BINARY +
                            " --race --level 8 --mode two --autopilot --seed 1 --screen 1280x720 --record r.rep"
                            " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ReplayFile file;
    std::string err;
    ASSERT_TRUE(ReplayFile::read((dir / "r.rep").string(), file, err)) << err;
    fs::remove_all(dir);

    Viewer plain({});
    const json recorded = withoutWallTime(replay(file, plain));
    ASSERT_EQ(recorded["poseHash"], file.poseHash);

    using S = ViewerPress::Source;
    struct Case {
        const char* what;
        std::vector<ViewerPress> presses;
        int holds;
        bool inSlowMotion;  // one of the holds began in a stunt's slow motion
    };
    const std::vector<Case> cases = {
        {"pauses by each pause key, one in slow motion",
         {{S::Key, "P", 200, true},
          {S::Key, "P", 0, true},
          {S::Key, "Escape", 700, true},
          {S::Pad, "Start", 0, true},
          {S::Pad, "Start", 1100, true},
          {S::Key, "Escape", 0, true},
          {S::Key, "P", -1, true},
          {S::Key, "P", 0, true}},
         4,
         true},
        {"other keys, pad buttons and touches do nothing",
         {{S::Key, "RightArrow", 150, false},
          {S::Key, "Space", 300, false},
          {S::Pad, "A", 450, false},
          {S::Pad, "B", 600, false},
          {S::Touch, "", 750, false}},
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viewer viewer(c.presses);
        const json r = withoutWallTime(replay(file, viewer));
        EXPECT_EQ(viewer.pressed(), c.presses.size()) << "the replay ended before every press";
        EXPECT_EQ(viewer.holds(), c.holds);
        EXPECT_GE(viewer.heldFrames(), 40 * c.holds);
        EXPECT_EQ(viewer.slowMotionScale() > 0, c.inSlowMotion);
        EXPECT_EQ(r, recorded);
        EXPECT_EQ(r["poseHash"], file.poseHash);
    }
}

}  // namespace
