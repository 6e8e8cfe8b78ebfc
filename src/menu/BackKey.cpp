#include "menu/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIRect.h"
#include "menu/ControlsPage.h"

namespace {
// Pages fill the canvas; other children of the canvas (holders of page behaviours) are not pages.
bool isPage(const eng::SceneObject& o) {
    const auto* r = o.get<eng::UIRect>();
    return o.activeSelf() && r && r->fillParent;
}

eng::Button* backButtonUnder(eng::SceneObject& o) {
    for (size_t i = 0; i < o.childCount(); ++i) {
        auto* c = o.child(i);
        if (!c->activeSelf()) continue;
        for (const char* name : BackKey::kBackButtons)
            if (c->name == name)
                if (auto* b = c->get<eng::Button>()) return b;
        if (auto* b = backButtonUnder(*c)) return b;
    }
    return nullptr;
}
}  // namespace

void BackKey::onFrame() {
    // Escape while the controls page waits for a key stops the wait, and goes back no further.
    if (ControlsPage::takesKeys()) return;
    if (auto* in = eng::Input::current(); in && (in->wentDown(kKey) || in->padWentDown(eng::PadButton::B))) Back();
}

namespace {
bool holdsButton(eng::SceneObject& o) {
    for (size_t i = 0; i < o.childCount(); ++i) {
        auto* c = o.child(i);
        if (!c->activeSelf()) continue;
        if (auto* b = c->get<eng::Button>(); b && b->accepts()) return true;
        if (holdsButton(*c)) return true;
    }
    return false;
}
}  // namespace

eng::SceneObject* BackKey::topPage(eng::SceneObject& canvas) {
    eng::SceneObject* page = nullptr;
    for (size_t i = canvas.childCount(); i-- > 0;)
        if (isPage(*canvas.child(i))) {
            page = canvas.child(i);
            break;
        }
    // An overlay page inside it (full-size, with buttons) covers the rest of it.
    for (eng::SceneObject* inner = page; inner;) {
        eng::SceneObject* next = nullptr;
        for (size_t i = inner->childCount(); i-- > 0;) {
            auto* c = inner->child(i);
            if (isPage(*c) && holdsButton(*c)) {
                next = c;
                break;
            }
        }
        if (next) page = next;
        inner = next;
    }
    return page;
}

bool BackKey::Back() {
    auto& canvas = object();
    for (size_t i = canvas.childCount(); i-- > 0;) {
        auto* page = canvas.child(i);
        if (!isPage(*page)) continue;
        auto* b = backButtonUnder(*page);
        if (!b || !b->accepts()) return false;
        // The dispatcher's press feedback shrinks the selected element: the back button, as for a click.
        eng::EventSystem::setSelected(&b->object());
        return b->click();
    }
    return false;
}
