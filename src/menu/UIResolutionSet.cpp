/*
 * Fits listed objects to the screen's shape. `onCreate` measures the camera, records each object's
 * design value and then adjusts, one axis at a time. `onFrame` watches the rounded aspect ratio;
 * when it changes, the design values are written back before measuring and adjusting again,
 * because adjusting works on the live value. The multiplier and the default-ratio flag are static,
 * so the last measurement by any instance counts for all of them.
 */
#include "menu/UIResolutionSet.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "menu/adjustToScreen.h"

namespace {

// Position is read and written in world space, rotation and scale in local space; `write` must
// match this or restoring would move objects.
glm::vec3 read(const eng::SceneObject& o, TransformProperty p) {
    switch (p) {
        case TransformProperty::POSITION: return o.position();
        case TransformProperty::ROTATION: return o.localEulerAngles();
        case TransformProperty::SCALE: return o.localScale();
    }
    return {};
}

void write(eng::SceneObject& o, TransformProperty p, const glm::vec3& v) {
    switch (p) {
        case TransformProperty::POSITION: o.setPosition(v); break;
        case TransformProperty::ROTATION: o.setLocalEulerAngles(v); break;
        case TransformProperty::SCALE: o.setLocalScale(v); break;
    }
}

}  // namespace

float UIResolutionSet::round3(float v) { return std::nearbyint(v * 1000.0f) / 1000.0f; }

// Works out to v (M - w), rounding apart. With v = 100, M = 0.75 and w = 0.5: a = 75, b = 37.5,
// and 75 - 37.5 / 0.75 = 25. M must not be 0.
float UIResolutionSet::adjusted(float v, float w) {
    const float m = Multiplier;
    const float a = v * m;
    const float b = w * a;
    return a + (-1.0f / m) * b;
}

glm::vec3 UIResolutionSet::checkScale(const glm::vec3& v) { return {v.x * Multiplier, v.y * Multiplier, v.z}; }
float UIResolutionSet::newScaleValue(float v) { return Multiplier * v; }
float UIResolutionSet::newPosX(float v) { return Multiplier * v; }

bool UIResolutionSet::measure() {
    defaultAspectRatio = round3(DefaultRes.x / DefaultRes.y);
    // A camera set beforehand is kept; the tag is searched only when the handle is empty.
    if (!UICamera) {
        if (auto* tagged = eng::engine().world().findWithTag("MainCamera")) UICamera = tagged->get<eng::Camera>();
    }
    auto* cam = UICamera.get();
    if (!cam) {
        eng::log().warn("No Camera found with the tag MainCamera");
        return false;
    }
    if (!cam->orthographic) {
        eng::log().warn("It works for only OrthoGraphic Cameras");
        return false;
    }
    currentAspectRatio = round3(cam->aspect());
    // `orthographicSize` is half the visible height, so a size of 5 gives a height of 10 world
    // units.
    screenHeight = 2 * cam->orthographicSize;
    screenWidth = screenHeight * currentAspectRatio;
    isDefaultResolution = std::fabs(currentAspectRatio - defaultAspectRatio) <=
                          1e-6f * std::max(std::fabs(currentAspectRatio), std::fabs(defaultAspectRatio));
    Multiplier = currentAspectRatio / defaultAspectRatio;
    return true;
}

void UIResolutionSet::onCreate() {
    // Without a usable camera `adjusted_` stays false, and `onFrame` then does nothing.
    if (!measure()) return;
    // What every listed object looks like by design, before anything is adjusted, so that a later
    // change of screen shape starts again from it.
    for (auto& e : UIObjects)
        if (auto* o = e.MainObject.get())
            design_.push_back({e.MainObject, e.transformPropery, read(*o, e.transformPropery)});
    // Set even at the default ratio, where `applyAll` changes nothing, so that a later change of
    // shape is still noticed.
    adjusted_ = true;
    applyAll();
}

void UIResolutionSet::applyAll() {
    // More than a shortcut: at M = 1 a weight of 0.5 would still halve the value.
    if (isDefaultResolution) return;
    for (auto& e : UIObjects) checkResolution(e);
}

void UIResolutionSet::restoreDesign() {
    for (auto& d : design_)
        if (auto* o = d.object.get()) write(*o, d.property, d.value);
}

void UIResolutionSet::onFrame() {
    auto* cam = UICamera.get();
    if (!adjusted_ || !cam || !cam->orthographic) return;
    // Both sides are rounded, so exact comparison works: going from 1920x1080 to 2560x1440 stays
    // at 1.778 and adjusts nothing.
    if (round3(cam->aspect()) == currentAspectRatio) return;
    // Must come before `applyAll`: otherwise a second change would multiply values that are
    // already adjusted.
    restoreDesign();
    if (!measure()) return;
    applyAll();
    for (auto* a : eng::engine().world().findAllOfType<adjustToScreen>()) a->apply();
}

void UIResolutionSet::checkResolution(ObjectCustom& e) {
    switch (e.transformPropery) {
        case TransformProperty::POSITION: checkPosition(e); break;
        case TransformProperty::ROTATION: checkRotation(e); break;
        case TransformProperty::SCALE: checkScale(e); break;
    }
}

// Combined directions are split into single axes. Each call reads the property afresh, so the
// second axis keeps what the first one wrote.
void UIResolutionSet::adjust(ObjectCustom& e, Direction d) {
    auto* o = e.MainObject.get();
    if (!o) return;
    switch (d) {
        case Direction::XY: adjust(e, Direction::X), adjust(e, Direction::Y); return;
        case Direction::XZ: adjust(e, Direction::X), adjust(e, Direction::Z); return;
        case Direction::YZ: adjust(e, Direction::Y), adjust(e, Direction::Z); return;
        case Direction::XYZ: adjust(e, Direction::X), adjust(e, Direction::Y), adjust(e, Direction::Z); return;
        default: break;
    }
    glm::vec3 v = read(*o, e.transformPropery);
    const int i = d == Direction::X ? 0 : d == Direction::Y ? 1 : 2;
    v[i] = adjusted(v[i], e.Multiply);
    write(*o, e.transformPropery, v);
}

namespace {
// Works on a copy, because `adjust` takes the property from the entry and the listed entry must
// keep its own.
ObjectCustom as(const ObjectCustom& e, TransformProperty p) {
    ObjectCustom one = e;
    one.transformPropery = p;
    return one;
}
}  // namespace

void UIResolutionSet::checkPosition(ObjectCustom& e) {
    auto one = as(e, TransformProperty::POSITION);
    adjust(one, e.direction);
}
void UIResolutionSet::checkRotation(ObjectCustom& e) {
    auto one = as(e, TransformProperty::ROTATION);
    adjust(one, e.direction);
}
void UIResolutionSet::checkScale(ObjectCustom& e) {
    auto one = as(e, TransformProperty::SCALE);
    adjust(one, e.direction);
}

// The one-component forms: anything but X, Y or Z writes the property back as it is.
void UIResolutionSet::oneComponent(ObjectCustom& e, Direction d, TransformProperty p) {
    auto one = as(e, p);
    if (d == Direction::X || d == Direction::Y || d == Direction::Z) return adjust(one, d);
    if (auto* o = e.MainObject.get()) write(*o, p, read(*o, p));
}
void UIResolutionSet::checkPosition(ObjectCustom& e, Direction d) { oneComponent(e, d, TransformProperty::POSITION); }
void UIResolutionSet::checkRotation(ObjectCustom& e, Direction d) { oneComponent(e, d, TransformProperty::ROTATION); }
void UIResolutionSet::checkScale(ObjectCustom& e, Direction d) { oneComponent(e, d, TransformProperty::SCALE); }

void UIResolutionSet::inspect(eng::Inspector& in) {
    in("UICamera", UICamera);
    in("DefaultRes", DefaultRes);
    in("UIObjects", UIObjects);
    in("screenHeight", screenHeight);
    in("screenWidth", screenWidth);
    in("currentAspectRatio", currentAspectRatio);
    in("defaultAspectRatio", defaultAspectRatio);
}

void UIResolutionSet::describe(eng::TypeBuilder<UIResolutionSet>& t) {
    t.statics([](eng::Inspector& in) {
        in("Multiplier", Multiplier);
        in("isDefaultResolution", isDefaultResolution);
    });
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<UIResolutionSet>(), true);
}  // namespace
