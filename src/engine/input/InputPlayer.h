#pragma once
// Plays an InputRecording back: before each frame it queues that frame's touch and key events into
// the input module, presses and releases the recorded interface elements, and says how long the frame
// is to be. While it exists the input module takes no other input (window, tests, automation), so the
// frames see exactly what the recorded frames saw. Add it as a module after the input module: it
// counts the physics steps and tells, once, when they part from the recording's.
#include <cstdint>
#include <string>

#include "engine/core/Module.h"
#include "engine/input/InputRecording.h"

namespace eng {

class Engine;
class Input;

class InputPlayer : public Module {
public:
    InputPlayer(Engine& engine, Input& input, InputRecording recording);
    ~InputPlayer() override;
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    /// Feeds the next frame's input and gives its length; false when every recorded frame has run.
    bool next(double& seconds);
    /// Frames fed so far.
    uint32_t framesFed() const { return frame_; }
    /// Whether the run's physics steps have parted from the recording's (the game is not the one
    /// that recorded it, or the start differs). It plays on.
    bool diverged() const { return diverged_; }
    /// The first thing that did not go as recorded (the steps parting, or an interface element the
    /// recording pressed not being there), for the one line a replay that parted prints; nothing is
    /// logged as it happens.
    const std::string& firstMismatch() const { return firstMismatch_; }
    const InputRecording& recording() const { return recording_; }

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Input; }
    void physicsStep(double) override { ++steps_; }

private:
    void checkStep(const RecordedInput& e);
    void note(const std::string& what);

    Engine& engine_;
    Input& input_;
    InputRecording recording_;
    uint32_t frame_ = 0;
    size_t nextEvent_ = 0;
    size_t run_ = 0;
    uint32_t usedOfRun_ = 0;
    uint32_t steps_ = 0;
    bool diverged_ = false;
    std::string firstMismatch_;
};

}  // namespace eng
