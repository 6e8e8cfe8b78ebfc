#include "menu/LevelListScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "menu/PadFocus.h"

namespace {
// How quickly a wheel turn or the focus glides to its place: the share of the way left per second.
constexpr float kGlideRate = 18;
}  // namespace

void LevelListScroller::inspect(eng::Inspector& in) {
    in("content", content);
    in("wheelStep", wheelStep, {0, 10000});
    in("dragStart", dragStart, {0, 1000});
    in("dragging", dragging);
}

float LevelListScroller::lowest() const {
    const auto* strip = content.get();
    const auto* rect = strip ? strip->get<eng::UIRect>() : nullptr;
    const eng::UIPlacement view = eng::placeElement(object());
    if (!rect || !view.valid()) return 0;
    // The view is anchored at the screen's left edge; the screen may be wider than the view.
    const float seen = std::max(view.max.x - view.min.x, view.canvas->size().x);
    return std::min(0.0f, seen - rect->size.x);
}

void LevelListScroller::ScrollTo(float x) {
    auto* strip = content.get();
    if (!strip) return;
    eng::Tweens::stopAll(*strip);  // the page's own scroll toward the newest levels gives way
    x = std::clamp(x, lowest(), 0.0f);
    const glm::vec3 p = strip->localPosition();
    strip->setLocalPosition({x, p.y, p.z});
    target_ = x;
    gliding_ = false;
}

void LevelListScroller::onDeactivate() {
    touch_ = -1;
    dragging = false;
    gliding_ = false;
}

void LevelListScroller::follow() {
    // The card under the focus frame, when it is one of the strip's: centred in the view.
    const PadFocus* focus = nullptr;
    for (const eng::SceneObject* p = &object(); p && !focus; p = p->parent()) focus = p->get<PadFocus>();
    auto* strip = content.get();
    const eng::SceneObject* card = focus && focus->focused.get() ? &focus->focused->object() : nullptr;
    const bool shown = focus && focus->frame.get() && focus->frame->activeSelf();
    if (!shown || !card || card->parent() != strip) {
        framed_ = nullptr;
        return;
    }
    if (framed_.get() == card) return;
    framed_ = const_cast<eng::SceneObject*>(card);
    const eng::UIPlacement view = eng::placeElement(object());
    if (!view.valid()) return;
    const float seen = std::max(view.max.x - view.min.x, view.canvas->size().x);
    target_ = std::clamp(seen * 0.5f - card->localPosition().x, lowest(), 0.0f);
    gliding_ = true;
    eng::Tweens::stopAll(*strip);
}

void LevelListScroller::onFrame() {
    auto* strip = content.get();
    auto* in = eng::Input::current();
    const eng::UIPlacement view = eng::placeElement(object());
    if (!strip || !in || !view.valid() || !strip->activeInHierarchy()) return;
    const float scale = std::max(1e-3f, view.canvas->scale());
    float x = strip->localPosition().x;
    bool moved = false;

    // One finger (or the mouse) drags; a touch that began outside the view does not.
    for (const eng::Touch& t : in->pointerTouches()) {
        if (t.phase == eng::TouchPhase::Began) {
            if (touch_ < 0 && eng::elementContainsScreenPoint(object(), t.position)) {
                touch_ = t.id;
                travelled_ = 0;
                dragging = false;
            }
            continue;
        }
        if (t.id != touch_) continue;
        if (t.phase == eng::TouchPhase::Ended) {
            touch_ = -1;
            dragging = false;
            continue;
        }
        travelled_ += std::fabs(t.delta.x);
        if (!dragging && travelled_ > dragStart) {
            dragging = true;
            eng::UIInput::cancelPress();
            eng::Tweens::stopAll(*strip);
        }
        if (dragging) {
            x += t.delta.x / scale;
            gliding_ = false;
            moved = true;
        }
    }
    if (const int notches = in->wheelDelta();
        notches != 0 && !dragging && eng::elementContainsScreenPoint(object(), in->wheelPosition())) {
        // Away from you shows earlier cards, toward you later ones.
        target_ = std::clamp((gliding_ ? target_ : x) + float(notches) * wheelStep, lowest(), 0.0f);
        gliding_ = true;
        eng::Tweens::stopAll(*strip);
    }
    if (!dragging) follow();
    if (gliding_) {
        const float dt = float(eng::engine().time().unscaledDeltaTime());
        const float keep = std::exp(-kGlideRate * dt);
        x = target_ + (x - target_) * keep;
        if (std::fabs(x - target_) < 1.0f) x = target_, gliding_ = false;
        moved = true;
    }
    if (!moved) return;
    x = std::clamp(x, lowest(), 0.0f);
    const glm::vec3 p = strip->localPosition();
    strip->setLocalPosition({x, p.y, p.z});
}
