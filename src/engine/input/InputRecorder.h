#pragma once
// Records what the input module applies, frame by frame, into an InputRecording: every queued touch
// and key event (whatever fed it: the window, a test, automation) and every interface press reported
// to it, with each frame's length and the physics steps run; frames in which the world stood still
// are left out. Add it after the input module.
#include "engine/core/Module.h"
#include "engine/input/InputRecording.h"

namespace eng {

class Engine;
class Input;

class InputRecorder : public Module {
public:
    InputRecorder(Engine& engine, Input& input) : engine_(engine), input_(input) {}
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Starts a new recording between frames (what was recorded before is dropped).
    void start();
    /// Stops; the recording stays readable until the next start.
    void stop();
    bool isRecording() const { return on_; }
    const InputRecording& recording() const { return recording_; }

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Input; }
    void physicsStep(double) override;
    void endFrame() override;

private:
    Engine& engine_;
    Input& input_;
    InputRecording recording_;
    bool on_ = false;
};

}  // namespace eng
