#include "menu/PadFocus.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "menu/BackKey.h"
#include "menu/ControlsPage.h"

namespace {

constexpr float kStickPush = 0.5f;
constexpr float kSmallestArea = 100;  // canvas units squared

void collect(eng::SceneObject& o, std::vector<eng::Button*>& out) {
    for (size_t i = 0; i < o.childCount(); ++i) {
        auto* c = o.child(i);
        if (!c->activeSelf()) continue;
        if (auto* b = c->get<eng::Button>(); b && b->accepts()) out.push_back(b);
        collect(*c, out);
    }
}

bool onScreen(const eng::SceneObject& o) {
    const glm::vec2 c = eng::elementScreenCenter(o);
    return c.x >= 0 && c.y >= 0 && c.x <= float(eng::Screen::width()) && c.y <= float(eng::Screen::height());
}

// The button's area on the canvas, scales included.
float canvasArea(const eng::SceneObject& o) {
    const eng::UIPlacement p = eng::placeElement(o);
    if (!p.valid()) return 0;
    const glm::vec2 size = p.max - p.min;
    const float det = p.toCanvas[0][0] * p.toCanvas[1][1] - p.toCanvas[0][1] * p.toCanvas[1][0];
    return std::fabs(det) * size.x * size.y;
}

}  // namespace

eng::SceneObject* PadFocus::scope() {
    if (!pages) return &object();
    return BackKey::topPage(object());
}

std::vector<eng::Button*> PadFocus::candidates() {
    std::vector<eng::Button*> out;
    eng::SceneObject* root = scope();
    if (!root) return out;
    collect(*root, out);
    // Off screen, or still scaled down to nothing before it pops in: not a place for the focus.
    out.erase(std::remove_if(
                  out.begin(), out.end(),
                  [](eng::Button* b) { return !onScreen(b->object()) || canvasArea(b->object()) < kSmallestArea; }),
              out.end());
    return out;
}

eng::Button* PadFocus::firstFocus(const std::vector<eng::Button*>& list) const {
    if (auto* p = preferred.get(); p && std::find(list.begin(), list.end(), p) != list.end()) return p;
    eng::Button* best = nullptr;
    float bestArea = -1;
    for (eng::Button* b : list)
        if (const float a = canvasArea(b->object()); a > bestArea) best = b, bestArea = a;
    return best;
}

bool PadFocus::Move(int dx, int dy) {
    auto list = candidates();
    eng::Button* from = focused.get();
    if (!from || std::find(list.begin(), list.end(), from) == list.end()) {
        focused = firstFocus(list);
        return focused.get() != nullptr;
    }
    // Screen pixels have y down; the direction is asked with y up.
    const glm::vec2 dir(float(dx), float(-dy));
    const glm::vec2 at = eng::elementScreenCenter(from->object());
    eng::Button* best = nullptr;
    float bestCost = 0;
    for (eng::Button* b : list) {
        if (b == from) continue;
        const glm::vec2 d = eng::elementScreenCenter(b->object()) - at;
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1.0f) continue;
        const float cost = along + 2.0f * std::fabs(d.x * dir.y - d.y * dir.x);
        if (!best || cost < bestCost) best = b, bestCost = cost;
    }
    if (!best) return false;
    focused = best;
    return true;
}

bool PadFocus::takesEnter(const eng::SceneObject& o) {
    for (const eng::SceneObject* p = &o; p; p = p->parent())
        if (auto* f = p->get<PadFocus>())
            return f->keyboard && f->focused.get() && f->frame.get() && f->frame->activeSelf();
    return false;
}

void PadFocus::onFrame() {
    auto* in = eng::Input::current();
    if (!in) return;
    using eng::PadButton;
    // Keys and pad buttons the controls page is taking as bindings move and press nothing.
    const bool keys = !ControlsPage::takesKeys(), pad = !ControlsPage::takesPad();
    const bool up = keys && in->wentDown("UpArrow"), down = keys && in->wentDown("DownArrow"),
               left = keys && in->wentDown("LeftArrow"), right = keys && in->wentDown("RightArrow");
    // A touch or click is the pointer's way again: the keyboard's frame goes.
    for (const auto& t : in->pointerTouches())
        if (t.phase == eng::TouchPhase::Began) keyboard = false;
    if (up || down || left || right) keyboard = true;
    if (in->pads().empty() && !keyboard) {
        if (auto* f = frame.get()) f->setActive(false);
        return;
    }
    auto list = candidates();
    if (!focused.get() || std::find(list.begin(), list.end(), focused.get()) == list.end()) focused = firstFocus(list);

    int dx = 0, dy = 0;
    if ((pad && in->padWentDown(PadButton::DpadUp)) || up) dy = 1;
    if ((pad && in->padWentDown(PadButton::DpadDown)) || down) dy = -1;
    if ((pad && in->padWentDown(PadButton::DpadLeft)) || left) dx = -1;
    if ((pad && in->padWentDown(PadButton::DpadRight)) || right) dx = 1;
    // The stick moves once per push past halfway, along its stronger axis.
    const float sx = in->padValue(eng::PadAxis::LeftX), sy = in->padValue(eng::PadAxis::LeftY);
    int nx = 0, ny = 0;
    if (pad && std::max(std::fabs(sx), std::fabs(sy)) > kStickPush) {
        if (std::fabs(sx) >= std::fabs(sy))
            nx = sx > 0 ? 1 : -1;
        else
            ny = sy > 0 ? 1 : -1;
    }
    if ((nx || ny) && (nx != stickX_ || ny != stickY_)) dx = nx, dy = ny;
    stickX_ = nx, stickY_ = ny;
    // On a slider, left and right move its value instead of the focus.
    if (dx && !dy)
        if (auto* b = focused.get())
            if (auto* slider = b->object().get<eng::Slider>()) {
                slider->Nudge(dx);
                dx = 0;
            }
    if (dx || dy) Move(dx, dy);

    // A: the press and the release of a click, on the element A went down on. Enter under the
    // keyboard's frame: a whole click at once, as the pages' own Enter is.
    if (pad && in->padWentDown(PadButton::A))
        if (auto* b = focused.get(); b && eng::UIInput::pressElement(b->object())) pressed_ = &b->object();
    if (in->padWentUp(PadButton::A))
        if (auto* o = pressed_.get()) {
            pressed_ = nullptr;
            eng::UIInput::releaseElement(*o);
        }
    if (keyboard && keys && in->wentDown(kEnterKey))
        if (auto* b = focused.get(); b && eng::UIInput::pressElement(b->object()))
            eng::UIInput::releaseElement(b->object());
    placeFrame();
}

void PadFocus::onDeactivate() {
    if (auto* f = frame.get()) f->setActive(false);
}

void PadFocus::placeFrame() {
    auto* f = frame.get();
    if (!f) return;
    auto* b = focused.get();
    auto* rect = f->get<eng::UIRect>();
    const eng::UIPlacement to = b ? eng::placeElement(b->object()) : eng::UIPlacement{};
    const eng::UIPlacement parent = f->parent() ? eng::placeElement(*f->parent()) : eng::UIPlacement{};
    if (!rect || !to.valid() || !parent.valid()) {
        f->setActive(false);
        return;
    }
    // The button's corners in the frame's parent's own units, whatever lies between (scales, moves).
    const glm::mat3 toParent = glm::inverse(parent.toCanvas) * to.toCanvas;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 corner : {to.min, to.max, glm::vec2(to.min.x, to.max.y), glm::vec2(to.max.x, to.min.y)}) {
        const glm::vec3 p = toParent * glm::vec3(corner, 1);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    // The frame's position is its pivot's offset from its anchor on the parent's rectangle.
    const glm::vec2 anchorPoint = parent.min + rect->anchor * (parent.max - parent.min);
    rect->size = hi - lo + 2.0f * margin;
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 pivotOffset = (rect->pivot - 0.5f) * rect->size;
    const glm::vec2 pos = centre + pivotOffset - anchorPoint;
    f->setLocalPosition({pos.x, pos.y, 0});
    f->setActive(true);
}

void PadFocus::inspect(eng::Inspector& in) {
    in("frame", frame);
    in("focused", focused);
    in("preferred", preferred);
    in("pages", pages);
    in("margin", margin);
    in("keyboard", keyboard);
}
