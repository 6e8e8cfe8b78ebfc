#pragma once
// Entry points through which pointer presses and typing reach the interface. The input module (or the
// application) calls them with screen pixels (origin top-left); the automation verb `tap` calls tap().
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace eng {

class Button;
class SceneObject;

class UIInput {
public:
    /// A pointer (`pointer`: Input's touch id) went down: the top-most element under it that catches
    /// presses gets the press (its nearest button or field up the hierarchy, else the element itself).
    /// Returns whether an element was hit. A press outside every field drops the keyboard focus.
    static bool pointerDown(glm::vec2 screen, int pointer = 0);
    /// A pointer moved: while it holds the pressed element, EventSystem::pressPoint follows it (a
    /// slider's knob drags so).
    static void pointerMoved(glm::vec2 screen, int pointer = 0);
    /// The pointer went up: the pressed element gets the release, and a click when the pointer is
    /// still over it. Returns whether a button clicked.
    static bool pointerUp(glm::vec2 screen);
    /// The pointer's press is taken over (a list dragged under it): the pressed element gets its
    /// release, and no click, now; the pointer's own release then does nothing. False when none is held.
    static bool cancelPress();
    /// Typed text for the focused field (ignored without one).
    static void typeText(const std::string& utf8);
    static void backspace();
    /// Keyboard text and backspace events of a window (mouse and touches go through the input module).
    static void handleEvent(const SDL_Event& e);

    /// The element that a press at `screen` would reach, or nullptr.
    static SceneObject* hitTest(glm::vec2 screen);

    /// The press half of a tap on the object (the automation verb `hold`): false for a button that
    /// refuses presses or an inactive object.
    static bool pressElement(SceneObject& o);
    /// The release half: the element gets its release and, when it is a button, its click.
    static bool releaseElement(SceneObject& o);

    /// Exactly a press and a release on the object, as a player's tap on it would be; for a button
    /// that refuses presses (or an inactive object) nothing happens and the result is false; otherwise
    /// true (a button's bindings have run, a field has the keyboard).
    static bool tap(SceneObject& o);
};

/// Taps a button (see UIInput::tap).
bool tapButton(Button& b);

}  // namespace eng
