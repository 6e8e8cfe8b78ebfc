#pragma once
// A one-line text entry: focused by a tap, takes typed text (keyboard text events or injected text)
// and backspace, keeps at most `characterLimit` characters (code points, never a split UTF-8
// sequence), and shows its text in its text component (the placeholder while empty). While it has
// the keyboard an optional caret blinks just after the last character.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {

class Text;
class Graphic;

class InputField : public Behaviour {
    ENGINE_BEHAVIOUR(InputField)
public:
    std::string text;
    int characterLimit = 20;
    bool interactable = true;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    /// A thin bar, child of the text component's element (anchored at its centre, the default): moved
    /// to the end of the shown text and blinking while the field has the keyboard, hidden otherwise.
    Handle<Graphic> caret;
    /// Seconds of real time the caret stays on, then off; typing shows it at once.
    float caretBlinkRate = 0.53f;

    /// Appends what fits of `utf8`: control characters and malformed bytes are dropped.
    void appendText(const std::string& utf8);
    /// Removes the last character.
    void backspace();
    /// Replaces the text (cut to the limit).
    void setText(const std::string& utf8);
    bool focused() const { return focused_; }
    /// Called by the event system when the keyboard focus arrives or leaves.
    void onFocusChanged(bool on);

    void onPointerDown() override;
    void onActivate() override;
    void onDeactivate() override;
    void onLateFrame() override;
    void inspect(Inspector& in) override;

    /// Number of code points in a UTF-8 string (malformed bytes count as one each).
    static size_t codePoints(const std::string& s);
    /// Whether the caret shows now (focused, and in the "on" half of its blink).
    bool caretShown() const;

private:
    void refresh();
    void placeCaret();
    bool focused_ = false;
    double blinkStart_ = 0;  // real time of the last edit or focus change
};

}  // namespace eng
