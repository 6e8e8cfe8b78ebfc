/*
 * Once a frame, passes the current input module's touches to the interface according to their
 * phase, and does nothing while there is no current input.
 */
#include "engine/app/UiPointerBridge.h"

#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"

namespace eng {

void UiPointerBridge::beginFrame() {
    Input* input = Input::current();
    if (!input) return;
    for (const Touch& t : input->pointerTouches()) {
        if (t.phase == TouchPhase::Began) UIInput::pointerDown(t.position, t.id);
        if (t.phase == TouchPhase::Moved) UIInput::pointerMoved(t.position, t.id);
        if (t.phase == TouchPhase::Ended) UIInput::pointerUp(t.position);
    }
}

}  // namespace eng
