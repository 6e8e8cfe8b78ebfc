/*
 * Turns pointer presses and nudges into a clamped value and draws that value as a fill and a knob.
 * Press, frame and release handlers go through followPointer, which maps the pointer into the
 * bar's own coordinates and hands the result to SetValue. SetValue stores, redraws and then runs
 * the binding, while showValue stops after redrawing.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRect.h"

namespace eng {

float Slider::fraction() const {
    const float span = maxValue - minValue;
    return span > 0 ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

float Slider::clampValue(float v) const {
    // NaN would pass through std::clamp unchanged, so non-finite input becomes minValue; that
    // includes positive infinity.
    if (!std::isfinite(v)) v = minValue;
    // std::clamp needs its low bound first, hence the sorting of limits that may be reversed.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float to = clampValue(v);
    if (to == value_) return;
    value_ = to;
    // The value and the picture are both up to date before the binding runs, so a handler reads
    // the new state.
    layout();
    if (onChanged.operation.empty()) return;
    // The argument is replaced in a copy, which leaves the configured binding as it was.
    ClickBinding call = onChanged;
    call.argument = wholeNumbers ? OpArg(int(value_)) : OpArg(value_);
    call.invoke();
}

void Slider::showValue(float v) {
    value_ = clampValue(v);
    layout();
}

void Slider::Nudge(int steps) { SetValue(value_ + float(steps) * step); }

void Slider::onActivate() {
    dragging_ = false;
    layout();
}

void Slider::onPointerDown() { dragging_ = EventSystem::pressPoint() && followPointer(); }

void Slider::onPointerUp() {
    // The release comes with where the pointer let go.
    if (dragging_) followPointer();
    dragging_ = false;
}

void Slider::onFrame() {
    if (!dragging_) return;
    // A release may not reach this slider, since disabled behaviours are skipped, so a drag also
    // ends once the press is gone, belongs to another object or has no point.
    if (EventSystem::pressed() != &object() || !EventSystem::pressPoint()) {
        dragging_ = false;
        return;
    }
    followPointer();
}

bool Slider::followPointer() {
    const auto at = EventSystem::pressPoint();
    const UIPlacement p = placeElement(object());
    // A bar scaled to nothing has no inverse matrix, and one without width would divide by zero
    // below.
    if (!at || !p.valid() || std::fabs(glm::determinant(p.toCanvas)) < 1e-12f || p.max.x <= p.min.x) return false;
    const glm::vec3 local = glm::inverse(p.toCanvas) * glm::vec3(p.canvas->fromScreen(*at), 1.0f);
    // For a bar 200 wide with a centred pivot, min.x is -100 and max.x is 100, so a local x of 50
    // gives 150 / 200 = 0.75.
    const float t = std::clamp((local.x - p.min.x) / (p.max.x - p.min.x), 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
    return true;
}

void Slider::layout() {
    const auto* bar = owner() ? object().get<UIRect>() : nullptr;
    if (!bar) return;
    const float width = bar->size.x * fraction();
    if (auto* f = fill.get())
        if (auto* r = f->get<UIRect>()) {
            r->anchor = {0.0f, 0.5f};
            // With the pivot on the left edge, a change of width moves only the right end.
            r->pivot = {0.0f, 0.5f};
            r->size.x = width;
            f->setLocalPosition({0, 0, 0});
        }
    if (auto* k = knob.get())
        if (auto* r = k->get<UIRect>()) {
            r->anchor = {0.0f, 0.5f};
            // The centred pivot puts the knob's middle on the end of the fill: 50 units along for
            // a bar of 200 at fraction 0.25.
            r->pivot = {0.5f, 0.5f};
            k->setLocalPosition({width, 0, 0});
        }
}

void Slider::inspect(Inspector& in) {
    in("minValue", minValue);
    in("maxValue", maxValue);
    in("wholeNumbers", wholeNumbers);
    in("step", step);
    in("fill", fill);
    in("knob", knob);
    in("onChanged", onChanged);
    in.readOnly("value", Value(double(value_)));
    in.readOnly("dragging", Value(dragging_));
}

void Slider::describe(TypeBuilder<Slider>& t) {
    t.op("SetValue", &Slider::SetValue);
    t.op("Nudge", &Slider::Nudge);
}

}  // namespace eng
