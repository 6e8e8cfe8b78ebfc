#pragma once
// What holds an on-screen control button now: every finger and every key on it. Its press look starts
// at the first holder and ends when the last lets go, however they overlap.
namespace eng {
class SceneObject;
}

class ButtonHolders {
public:
    /// A finger or key comes onto the button; true for the first (the look changes).
    bool press() { return count_++ == 0; }
    /// One lets go; true when it was the last (the look returns).
    bool release() { return count_ > 0 && --count_ == 0; }
    /// Forgets every holder (the button was hidden); true when one held it.
    bool clear() {
        const bool held = count_ > 0;
        count_ = 0;
        return held;
    }

    /// The press feedback of the control buttons: x and y scale to `size` over 0.1 s, spring easing.
    static void tweenTo(eng::SceneObject& button, float size);
    /// The button at `size` at once, its running feedback stopped.
    static void setTo(eng::SceneObject& button, float size);

private:
    int count_ = 0;
};
