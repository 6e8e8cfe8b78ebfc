#pragma once
// Where an interface element lands on the screen, for tests that check layouts on screens of every shape.
#include <algorithm>

#include "engine/render/DrawTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace test {

using eng::ScreenRect;

/// Whether the rectangle lies wholly on a w x h screen.
inline bool inside(const ScreenRect& r, float w, float h) {
    return r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h;
}

/// The element's rectangle on the screen, in pixels.
inline ScreenRect screenRect(const eng::SceneObject& o) {
    eng::UIPlacement p = eng::placeElement(o);
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (glm::vec2 c : {p.min, p.max, glm::vec2(p.min.x, p.max.y), glm::vec2(p.max.x, p.min.y)}) {
        glm::vec3 u = p.toCanvas * glm::vec3(c, 1.0f);
        glm::vec2 s = p.canvas->toScreen({u.x, u.y});
        r = {std::min(r.left, s.x), std::min(r.top, s.y), std::max(r.right, s.x), std::max(r.bottom, s.y)};
    }
    return r;
}

}  // namespace test
