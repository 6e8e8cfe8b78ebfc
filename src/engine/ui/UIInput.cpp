#include "engine/ui/UIInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/HierarchyVersion.h"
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

// The parts of a canvas that can take a press: each object with a graphic that catches presses and
// every object above one, with those of its children that lead to one, in drawing order. Most of an
// interface catches nothing (labels, pictures, a route map), and most presses in a race land on the
// 3D controls, so a press passes over the rest without making a frame. Nested canvases are hit
// tested on their own.
struct PressTree {
    struct Node {
        const SceneObject* object;
        const UIRect* rect;  // its rectangle, if it has one
        bool catches;
        uint32_t firstKid, kidCount;  // a range of `kids`
        std::array<uint32_t, 17> seen{};  // its frame's makings when the kept answers were made
    };
    std::vector<Node> nodes;
    std::vector<uint32_t> kids;
    int root = -1;  // -1: nothing under the canvas catches presses
    // The answers for the points pressed since the frames last changed. A race's presses come at a
    // few places of an interface that stands still.
    struct Answer {
        std::array<uint32_t, 2> at;  // the canvas point, by its bits
        const SceneObject* hit;
    };
    static constexpr size_t kAnswers = 8;
    std::vector<Answer> answers;
    std::array<uint32_t, 2> seenSize{};
    bool seen = false;

    // What a node's frame is made of, besides its parent's: its rectangle and local pose, by their bits.
    static std::array<uint32_t, 17> makingsOf(const Node& n) {
        const glm::vec3 &p = n.object->localPosition(), &s = n.object->localScale();
        const glm::quat& q = n.object->localRotation();
        const UIRect* r = n.rect;
        const std::array<float, 17> v{p.x,
                                      p.y,
                                      p.z,
                                      q.x,
                                      q.y,
                                      q.z,
                                      q.w,
                                      s.x,
                                      s.y,
                                      s.z,
                                      r ? r->size.x : 0.0f,
                                      r ? r->size.y : 0.0f,
                                      r ? r->pivot.x : 0.0f,
                                      r ? r->pivot.y : 0.0f,
                                      r ? r->anchor.x : 0.0f,
                                      r ? r->anchor.y : 0.0f,
                                      r && r->fillParent ? 1.0f : 0.0f};
        return std::bit_cast<std::array<uint32_t, 17>>(v);
    }

    // Drops the kept answers when any frame may differ from when they were made (the canvas's own
    // frame comes from its size).
    void checkFrames(glm::vec2 canvasSize) {
        bool same = seen;
        const auto size = std::bit_cast<std::array<uint32_t, 2>>(canvasSize);
        if (size != seenSize) same = false, seenSize = size;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (int(i) == root) continue;
            const auto m = makingsOf(nodes[i]);
            if (m != nodes[i].seen) same = false, nodes[i].seen = m;
        }
        seen = true;
        if (!same) answers.clear();
    }

    // The node of `o` when it or something below it catches presses, else -1.
    int add(const SceneObject& o) {
        std::vector<uint32_t> mine;
        for (size_t i = 0; i < o.childCount(); ++i) {
            const SceneObject* c = o.child(i);
            if (!c->activeSelf() || firstOn<Canvas>(*c)) continue;
            if (int k = add(*c); k >= 0) mine.push_back(uint32_t(k));
        }
        const bool catches = catcher(o) != nullptr;
        if (!catches && mine.empty()) return -1;
        nodes.push_back({&o, firstOn<UIRect>(o), catches, uint32_t(kids.size()), uint32_t(mine.size())});
        kids.insert(kids.end(), mine.begin(), mine.end());
        return int(nodes.size() - 1);
    }
};

// The trees rest on the children lists, the behaviours, the active flags and enabled states and the
// graphics' catch flags; any change of these anywhere drops them all (they hold raw pointers).
PressTree& pressTree(const Canvas& c) {
    struct Kept {
        uint64_t hierarchy = 0, activity = 0, catches = 0;
        std::vector<std::pair<const Canvas*, PressTree>> trees;
    };
    static Kept kept;
    const uint64_t hierarchy = HierarchyVersion::current(), activity = HierarchyVersion::activity(),
                   catches = CatchFlag::changes();
    if (kept.hierarchy != hierarchy || kept.activity != activity || kept.catches != catches) {
        kept.trees.clear();
        kept.hierarchy = hierarchy, kept.activity = activity, kept.catches = catches;
    }
    for (auto& [canvas, tree] : kept.trees)
        if (canvas == &c) return tree;
    PressTree& tree = kept.trees.emplace_back(&c, PressTree{}).second;
    tree.root = tree.add(c.object());
    return tree;
}

// The top-most hit: the walk goes in reverse drawing order (an object's children, last first, before
// the object itself), so the first hit is the one drawn last and the rest of the canvas is not visited.
const SceneObject* topHit(const PressTree& t, uint32_t at, const UIFrame& f, glm::vec2 canvasPoint) {
    const PressTree::Node& n = t.nodes[at];
    for (uint32_t k = n.kidCount; k-- > 0;) {
        const PressTree::Node& c = t.nodes[t.kids[n.firstKid + k]];
        if (const SceneObject* hit = topHit(t, t.kids[n.firstKid + k], childFrame(f, *c.object, c.rect), canvasPoint))
            return hit;
    }
    if (!n.catches || std::fabs(glm::determinant(f.m)) < 1e-12f) return nullptr;
    glm::vec3 local = glm::inverse(f.m) * glm::vec3(canvasPoint, 1.0f);
    glm::vec2 lo = f.min(), hi = f.max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y ? n.object : nullptr;
}

// The object that handles a press on `hit`: its nearest button or field upward, else itself.
SceneObject* handlerFor(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (o->get<Button>() || o->get<InputField>()) return o;
        // Checked after the button and field, so one placed on the canvas object itself still
        // counts, but nothing above the canvas does.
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

// `at`: where the pointer that pressed is (nothing for a press without one).
void press(SceneObject& target, std::optional<glm::vec2> at = std::nullopt, int pointer = 0) {
    EventSystem::setPressed(&target);
    EventSystem::setPressPoint(at, pointer);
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
    EventSystem::setPressPoint(std::nullopt);
    if (!inside || !keep) return false;
    Button* btn = target.get<Button>();
    return btn && btn->click();
}

}  // namespace

SceneObject* UIInput::hitTest(glm::vec2 screen) {
    for (Canvas* c : Canvas::frontToBack()) {
        PressTree& tree = pressTree(*c);
        if (tree.root < 0) continue;
        const glm::vec2 point = c->fromScreen(screen);
        tree.checkFrames(c->size());
        const auto at = std::bit_cast<std::array<uint32_t, 2>>(point);
        const SceneObject* hit = nullptr;
        auto kept = std::find_if(tree.answers.begin(), tree.answers.end(), [&](auto& a) { return a.at == at; });
        if (kept != tree.answers.end()) {
            hit = kept->hit;
        } else {
            hit = topHit(tree, uint32_t(tree.root), canvasFrame(*c), point);
            if (tree.answers.size() == PressTree::kAnswers) tree.answers.erase(tree.answers.begin());
            tree.answers.push_back({at, hit});
        }
        if (hit) return handlerFor(const_cast<SceneObject*>(hit));
    }
    return nullptr;
}

bool UIInput::pointerDown(glm::vec2 screen, int pointer) {
    SceneObject* target = hitTest(screen);
    if (!target) {
        EventSystem::setFocused(nullptr);
        return false;
    }
    press(*target, screen, pointer);
    return true;
}

void UIInput::pointerMoved(glm::vec2 screen, int pointer) {
    if (EventSystem::pressed() && EventSystem::pressPoint() && EventSystem::pressPointer() == pointer)
        EventSystem::setPressPoint(screen, pointer);
}

bool UIInput::pointerUp(glm::vec2 screen) {
    SceneObject* target = EventSystem::pressed();
    if (!target) return false;
    // The release sees where the pointer let go.
    if (EventSystem::pressPoint()) EventSystem::setPressPoint(screen, EventSystem::pressPointer());
    bool inside = hitTest(screen) == target;
    return release(*target, inside);
}

bool UIInput::cancelPress() {
    SceneObject* target = EventSystem::pressed();
    if (!target) return false;
    release(*target, false);
    return true;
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
    // Tested before press(), so a refusing button gets no events and leaves the pressed, selected
    // and focused state as it was.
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
