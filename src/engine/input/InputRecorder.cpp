#include "engine/input/InputRecorder.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

InputRecorder::~InputRecorder() {
    if (on_) input_.setListener({});
}

void InputRecorder::start() {
    recording_.clear();
    on_ = true;
    // Between frames the next frame is the one that applies what arrives; inside a frame's input stage
    // the frame not yet counted is that frame. Either way it is the number of frames recorded so far.
    input_.setListener([this](const InputEvent& e) {
        recording_.addEvent({recording_.frameCount(), recording_.stepCount(), e});
    });
}

void InputRecorder::stop() {
    if (on_) input_.setListener({});
    on_ = false;
}

void InputRecorder::physicsStep(double) {
    if (on_) recording_.setStepCount(recording_.stepCount() + 1);
}

void InputRecorder::endFrame() {
    // A frame in which the world stood still (under a full-screen ad) is no frame of the game's: a
    // replay, which has no ad, leaves it out, and the input it had was the ad's.
    if (on_ && !engine_.frameSuspended()) recording_.addFrame(engine_.time().unscaledDeltaTime());
}

}  // namespace eng
