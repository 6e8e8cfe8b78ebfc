/*
 * Replays one frame of a recording per next() call, which has to come before the input module's
 * beginFrame, since replay() only queues. Interface presses and releases skip that queue: their
 * object is looked up by path and handed straight to UIInput. The replay lock is taken on
 * construction and released on destruction, so the Input must outlive the player.
 */
#include "engine/input/InputPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/QuoteInput.h"
#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"

namespace eng {

InputPlayer::InputPlayer(Engine& engine, Input& input, InputRecording recording)
    : engine_(engine), input_(input), recording_(std::move(recording)) {
    input_.setReplayLock(true);
}

InputPlayer::~InputPlayer() { input_.setReplayLock(false); }

void InputPlayer::checkStep(const RecordedInput& e) {
    // Steps are compared only where an event carries a count, so a drift shows at the next event,
    // and just the first one is noted.
    if (diverged_ || e.step == steps_) return;
    diverged_ = true;
    note("at frame " + std::to_string(e.frame) + " the recording had run " + std::to_string(e.step) +
         " physics steps and this run " + std::to_string(steps_));
}

void InputPlayer::note(const std::string& what) {
    if (firstMismatch_.empty()) firstMismatch_ = what;
}

bool InputPlayer::next(double& seconds) {
    // An interface press stamped one past the last frame stays unplayed, as this returns before
    // the events are looked at.
    if (frame_ >= recording_.frameCount()) return false;
    const auto& events = recording_.events();
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_) {
        const RecordedInput& e = events[nextEvent_++];
        checkStep(e);
        using Kind = InputEvent::Kind;
        if (e.event.kind == Kind::ElementPress || e.event.kind == Kind::ElementRelease) {
            SceneObject* o = engine_.world().find(e.event.name);
            if (!o) {
                note("at frame " + std::to_string(e.frame) + " there was no interface element " +
                     quoteInput(e.event.name) + " to " + (e.event.kind == Kind::ElementPress ? "press" : "release"));
                continue;
            }
            if (e.event.kind == Kind::ElementPress)
                UIInput::pressElement(*o);
            else
                UIInput::releaseElement(*o);
        } else {
            input_.replay(e.event);
        }
    }
    // Walk the runs alongside the frames rather than search them each frame.
    const auto& runs = recording_.frameRuns();
    // With runs of 3 and 1 frames, the fourth call finds usedOfRun_ at 3, moves to the second run
    // and counts from 0 again.
    while (run_ < runs.size() && usedOfRun_ >= runs[run_].count) {
        ++run_;
        usedOfRun_ = 0;
    }
    seconds = run_ < runs.size() ? runs[run_].seconds : 0.0;
    ++usedOfRun_;
    ++frame_;
    return true;
}

}  // namespace eng
