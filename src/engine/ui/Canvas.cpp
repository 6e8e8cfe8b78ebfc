/*
 * Maps between design units and screen pixels and draws an object tree through that mapping. One
 * scale factor serves both axes, and the y axis flips between the two spaces. drawOverlay builds
 * the mapping as a matrix, then drawTree walks the children, combining it with each element's
 * frame.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"

namespace eng {

float Canvas::scale() const {
    float sw = float(Screen::width()) / std::max(referenceSize.x, 1.0f);
    float sh = float(Screen::height()) / std::max(referenceSize.y, 1.0f);
    if (expand) return std::min(sw, sh);
    float t = std::clamp(match, 0.0f, 1.0f);
    // Interpolates the logarithms, so the blend is a geometric mean. A 2560 x 1080 screen with the
    // default reference gives sw = 2 and sh = 1.5: match 1 yields 1.5, match 0 yields 2, match 0.5
    // about 1.73.
    return std::exp(std::log(sw) * (1 - t) + std::log(sh) * t);
}

glm::vec2 Canvas::size() const {
    float s = scale();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

glm::vec2 Canvas::toScreen(glm::vec2 p) const {
    float s = scale();
    return {p.x * s, float(Screen::height()) - p.y * s};
}

glm::vec2 Canvas::fromScreen(glm::vec2 p) const {
    float s = scale();
    return {p.x / s, (float(Screen::height()) - p.y) / s};
}

namespace {
void drawTree(DrawContext& dc, const SceneObject& o, const UIFrame& f, const glm::mat3& screen) {
    glm::mat3 toScreen = screen * f.m;
    // The length of the y column is the pixels per unit, unchanged by rotation.
    float unit = glm::length(glm::vec2(toScreen[1][0], toScreen[1][1]));
    for (auto& b : o.behaviours())
        if (auto* g = dynamic_cast<Graphic*>(b.get()); g && g->alive() && g->isActiveAndEnabled())
            g->drawGraphic(dc, toScreen, f.min(), f.max(), unit);
    // Children come after their parent's graphics, so they paint over it; an inactive child drops
    // its whole subtree.
    for (size_t i = 0; i < o.childCount(); ++i) {
        const SceneObject* c = o.child(i);
        if (!c->activeSelf()) continue;
        if (c->get<Canvas>()) continue;  // a nested canvas draws itself
        drawTree(dc, *c, childFrame(f, *c), screen);
    }
}
}  // namespace

void Canvas::drawOverlay(DrawContext& dc) {
    float s = scale();
    // design units (y up) to pixels (y down)
    glm::mat3 screen(1.0f);
    // glm indexes column first, so [2][1] is the y translation. At scale 1.5 and height 1080, y =
    // 0 lands on pixel 1080 and y = 720 on pixel 0.
    screen[0][0] = s;
    screen[1][1] = -s;
    screen[2][1] = float(Screen::height());
    drawTree(dc, object(), canvasFrame(*this), screen);
}

void Canvas::inspect(Inspector& in) {
    in("sortOrder", sortOrder);
    in("referenceSize", referenceSize);
    in("match", match);
    in("expand", expand);
}

std::vector<Canvas*> Canvas::frontToBack() {
    std::vector<Canvas*> out;
    for (ScreenOverlay* o : ScreenOverlay::activeSorted())
        if (auto* c = dynamic_cast<Canvas*>(o); c && c->isActiveAndEnabled()) out.push_back(c);
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace eng
