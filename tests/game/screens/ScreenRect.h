#pragma once
// Where an interface element lands on the screen, for tests that check layouts on screens of every shape.
#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace test {

struct ScreenRect {
    float x0, y0, x1, y1;
    bool inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
    bool overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

/// The element's rectangle on the screen, in pixels.
inline ScreenRect screenRect(const eng::SceneObject& o) {
    eng::UIPlacement p = eng::placeElement(o);
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (glm::vec2 c : {p.min, p.max, glm::vec2(p.min.x, p.max.y), glm::vec2(p.max.x, p.min.y)}) {
        glm::vec3 u = p.toCanvas * glm::vec3(c, 1.0f);
        glm::vec2 s = p.canvas->toScreen({u.x, u.y});
        r = {std::min(r.x0, s.x), std::min(r.y0, s.y), std::max(r.x1, s.x), std::max(r.y1, s.y)};
    }
    return r;
}

}  // namespace test
