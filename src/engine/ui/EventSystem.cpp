/*
 * Hands the keyboard focus from one field to another.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/InputField.h"

namespace eng {

void EventSystem::setFocused(InputField* f) {
    InputField* old = focused_.get();
    if (old == f) return;
    // Stored before the callbacks, so both already see the new field as focused.
    focused_.reset(f);
    if (old) old->onFocusChanged(false);
    if (f) f->onFocusChanged(true);
}

void EventSystem::reset() {
    selected_.reset();
    pressed_.reset();
    pressPoint_.reset();
    setFocused(nullptr);
}

}  // namespace eng
