#pragma once
// The interface's pointer state: the element held down (and where the pointer holding it is), the
// currently selected element (the button or field pressed last) and the text field that has the
// keyboard.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"

namespace eng {

class SceneObject;

class EventSystem {
public:
    /// The selected element, or nullptr (none, or it was destroyed).
    static SceneObject* selected() { return selected_.get(); }
    static void setSelected(SceneObject* o) { selected_.reset(o); }
    /// The element under the pointer when it went down, until it goes up.
    static SceneObject* pressed() { return pressed_.get(); }
    static void setPressed(SceneObject* o) { pressed_.reset(o); }
    /// Where the pointer that pressed the pressed element is now (screen pixels, top-left origin),
    /// until it goes up; nothing for a press without a pointer (a pad's A, a script's tap or hold).
    static std::optional<glm::vec2> pressPoint() { return pressPoint_; }
    /// The touch that holds the press (Input's ids: the mouse is 0).
    static int pressPointer() { return pressPointer_; }
    static void setPressPoint(std::optional<glm::vec2> at, int pointer = 0) {
        pressPoint_ = at;
        pressPointer_ = pointer;
    }
    /// The field receiving typed text, or nullptr.
    static InputField* focused() { return focused_.get(); }
    static void setFocused(InputField* f);
    /// Forgets everything (scene loads).
    static void reset();

private:
    static inline Handle<SceneObject> selected_;
    static inline Handle<SceneObject> pressed_;
    static inline std::optional<glm::vec2> pressPoint_;
    static inline int pressPointer_ = 0;
    static inline Handle<InputField> focused_;
};

}  // namespace eng
