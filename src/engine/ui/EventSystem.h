#pragma once
// The interface's pointer state: the element held down, the currently selected element (the button
// or field pressed last) and the text field that has the keyboard.
#include "engine/core/SceneObject.h"

namespace eng {

class SceneObject;
class InputField;

class EventSystem {
public:
    /// The selected element, or nullptr (none, or it was destroyed).
    static SceneObject* selected() { return selected_.get(); }
    static void setSelected(SceneObject* o) { selected_.reset(o); }
    /// The element under the pointer when it went down, until it goes up.
    static SceneObject* pressed() { return pressed_.get(); }
    static void setPressed(SceneObject* o) { pressed_.reset(o); }
    /// The field receiving typed text, or nullptr.
    static InputField* focused() { return focused_.get(); }
    static void setFocused(InputField* f);
    /// Forgets everything (scene loads).
    static void reset();

private:
    static inline Handle<SceneObject> selected_;
    static inline Handle<SceneObject> pressed_;
    static inline Handle<InputField> focused_;
};

}  // namespace eng
