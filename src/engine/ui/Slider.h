#pragma once
// A horizontal slider: its object's rectangle is the bar, whose left end is `minValue` and right end
// `maxValue`. A pointer pressed on the bar (or its knob) puts the value where it is and drags it while
// held; a press without a pointer (a pad's A, a script's tap) moves nothing. Nudge moves it by `step`
// (the arrow keys or a pad's d-pad on the focused slider). `fill`, a child rectangle anchored at the
// bar's left edge, grows with the value; `knob`, a child, sits at it. Every change of the value runs
// `onChanged` with the value as its argument (an int when `wholeNumbers`). Put a Button on the same
// object: it makes the slider the target of presses on its bar and knob, and a stop for a pad's focus.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/ClickBinding.h"

namespace eng {

class Slider : public Behaviour {
    ENGINE_BEHAVIOUR(Slider)
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// How far one Nudge moves the value.
    float step = 0.1f;
    Handle<SceneObject> fill, knob;
    /// Called with the new value (its argument replaced) each time the value changes.
    ClickBinding onChanged;

    float value() const { return value_; }
    /// The value's place on the bar, 0 at the left end to 1 at the right.
    float fraction() const;
    /// Sets the value (kept in range, rounded when `wholeNumbers`) and runs onChanged if it changed.
    void SetValue(float v);
    /// Shows a value without running onChanged (a page showing what is stored).
    void showValue(float v);
    /// Moves the value by `steps` times `step`.
    void Nudge(int steps);
    /// A pointer holds the slider and moves its value.
    bool dragging() const { return dragging_; }

    void onActivate() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onFrame() override;
    void inspect(Inspector& in) override;
    static void describe(TypeBuilder<Slider>& t);

private:
    /// Puts the value under a screen point; false when the bar is not laid out on a canvas.
    bool followPointer();
    float clampValue(float v) const;
    void layout();
    float value_ = 0;
    bool dragging_ = false;
};

}  // namespace eng
