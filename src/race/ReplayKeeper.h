#pragma once
// Records every race of the run: when the race scene loads it notes what the race starts from and
// records its input (eng::InputRecorder); when the race scene goes (a restart, the menu, the end of
// the run) it writes the race as `last.replay` in the data folder and, when asked, to one more file.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Module.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"

namespace eng {
class App;
}

class ReplayKeeper : public eng::Module {
public:
    /// `extraFile`: where --record writes the race too (the last one, when the run has several).
    ReplayKeeper(eng::App& app, std::optional<std::filesystem::path> extraFile);
    ~ReplayKeeper() override;
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

    /// Adds the keeper and its recorder to the app's engine; they must outlive it or be removed.
    void install();
    void uninstall();
    /// Ends the race being recorded, if any, and writes it. False when the --record file could not be
    /// written (said in one log line); last.replay failing is only logged.
    bool finish();
    /// Told to the replay of the race being recorded: the autopilot rode it, with this many stunts.
    void noteAutopilot(int stunts);
    bool recording() const { return recorder_.isRecording(); }

    // Module
    eng::ModuleSlot slot() const override { return eng::ModuleSlot::Input; }
    void sceneUnloading() override;
    void sceneLoaded() override;

private:
    eng::App& app_;
    std::optional<std::filesystem::path> extra_;
    eng::InputRecorder recorder_;
    eng::Random::State random_{{0, 0, 0, 0}};
    eng::Time::Clock clock_;
    bool helpSeen_ = false;
    std::string keyBindings_, padBindings_;  // as the race started
    int screenWidth_ = 1280, screenHeight_ = 720;
    bool autopilot_ = false;
    int stunts_ = 0;
    bool installed_ = false;
    bool extraFailed_ = false;
};
