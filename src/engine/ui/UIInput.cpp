#include "engine/ui/UIInput.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIRect.h"

namespace eng {

namespace {

// Whether a behaviour is a T, answered once per class: a press walks every behaviour of every
// interface object, and a dynamic_cast for each was most of its cost. (Input runs on one thread.)
template <class T>
T* as(Behaviour* b) {
    static std::vector<std::pair<const TypeInfo*, bool>> classes;
    const TypeInfo* type = &b->typeInfo();
    for (const auto& [t, is] : classes)
        if (t == type) return is ? static_cast<T*>(b) : nullptr;
    T* cast = dynamic_cast<T*>(b);
    classes.emplace_back(type, cast != nullptr);
    return cast;
}

template <class T>
T* firstOn(const SceneObject& o) {
    for (auto& b : o.behaviours())
        if (b->alive())
            if (T* t = as<T>(b.get())) return t;
    return nullptr;
}

// The graphic through which an object takes presses: its first live, enabled one that catches them.
const Graphic* catcher(const SceneObject& o) {
    for (auto& b : o.behaviours()) {
        auto* g = as<Graphic>(b.get());
        if (g && g->alive() && g->isActiveAndEnabled() && g->raycastTarget) return g;
    }
    return nullptr;
}

// The top-most hit: the walk goes in reverse drawing order (an object's children, last first, before
// the object itself), so the first hit is the one drawn last and the rest of the canvas is not visited.
const SceneObject* topHit(const SceneObject& o, const UIFrame& f, glm::vec2 canvasPoint) {
    for (size_t i = o.childCount(); i-- > 0;) {
        const SceneObject* c = o.child(i);
        if (!c->activeSelf() || firstOn<Canvas>(*c)) continue;
        if (c->childCount() == 0 && !catcher(*c)) continue;  // a leaf that takes no presses needs no frame
        if (const SceneObject* hit = topHit(*c, childFrame(f, *c), canvasPoint)) return hit;
    }
    if (!catcher(o) || std::fabs(glm::determinant(f.m)) < 1e-12f) return nullptr;
    glm::vec3 local = glm::inverse(f.m) * glm::vec3(canvasPoint, 1.0f);
    glm::vec2 lo = f.min(), hi = f.max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y ? &o : nullptr;
}

// The object that handles a press on `hit`: its nearest button or field upward, else itself.
SceneObject* handlerFor(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (o->get<Button>() || o->get<InputField>()) return o;
        if (o->get<Canvas>()) break;
    }
    return hit;
}

void deliverDown(SceneObject& o) {
    auto list = o.behaviours();  // a handler may add or remove behaviours
    for (auto& b : list)
        if (b->alive() && b->isActiveAndEnabled()) b->onPointerDown();
}

void deliverUp(SceneObject& o) {
    auto list = o.behaviours();
    for (auto& b : list)
        if (b->alive() && b->isActiveAndEnabled()) b->onPointerUp();
}

void press(SceneObject& target) {
    EventSystem::setPressed(&target);
    Button* btn = target.get<Button>();
    InputField* field = target.get<InputField>();
    if ((btn && btn->accepts()) || (field && field->interactable)) EventSystem::setSelected(&target);
    if (!field) EventSystem::setFocused(nullptr);
    deliverDown(target);
}

bool release(SceneObject& target, bool inside) {
    Handle<SceneObject> keep(&target);
    EventSystem::setPressed(nullptr);
    deliverUp(target);
    if (!inside || !keep) return false;
    Button* btn = target.get<Button>();
    return btn && btn->click();
}

}  // namespace

SceneObject* UIInput::hitTest(glm::vec2 screen) {
    for (Canvas* c : Canvas::frontToBack()) {
        if (const SceneObject* hit = topHit(c->object(), canvasFrame(*c), c->fromScreen(screen)))
            return handlerFor(const_cast<SceneObject*>(hit));
    }
    return nullptr;
}

bool UIInput::pointerDown(glm::vec2 screen) {
    SceneObject* target = hitTest(screen);
    if (!target) {
        EventSystem::setFocused(nullptr);
        return false;
    }
    press(*target);
    return true;
}

bool UIInput::pointerUp(glm::vec2 screen) {
    SceneObject* target = EventSystem::pressed();
    if (!target) return false;
    bool inside = hitTest(screen) == target;
    return release(*target, inside);
}

void UIInput::typeText(const std::string& utf8) {
    if (InputField* f = EventSystem::focused(); f && f->interactable) f->appendText(utf8);
}

void UIInput::backspace() {
    if (InputField* f = EventSystem::focused(); f && f->interactable) f->backspace();
}

void UIInput::handleEvent(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) typeText(e.text.text);
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) backspace();
}

bool UIInput::pressElement(SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (Button* b = o.get<Button>(); b && !b->accepts()) return false;
    press(o);
    return true;
}

bool UIInput::releaseElement(SceneObject& o) {
    if (EventSystem::pressed() != &o) return false;
    return release(o, true);
}

bool UIInput::tap(SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (Button* b = o.get<Button>(); b && !b->accepts()) return false;
    press(o);
    release(o, true);
    return true;
}

bool tapButton(Button& b) { return b.owner() && UIInput::tap(b.object()); }

}  // namespace eng
