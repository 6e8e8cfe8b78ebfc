/*
 * Works out where interface elements lie on their canvas by chaining one frame per level of the
 * hierarchy. frameOf climbs to the nearest canvas and applies childFrame on the way back down, and
 * placeElement turns the result into a rectangle plus a matrix for the two screen queries. Nothing
 * is kept between calls, so a placement reflects the poses at the time of asking.
 */
#include "engine/ui/UIRect.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void UIRect::inspect(Inspector& in) {
    in("size", size);
    in("pivot", pivot);
    in("anchor", anchor);
    in("fillParent", fillParent);
}

UIFrame canvasFrame(const Canvas& c) {
    UIFrame f;
    glm::vec2 s = c.size();
    // The frame's default pivot is its centre, so moving it by half the size makes the rectangle
    // run from (0, 0) to the canvas size.
    f.m = glm::translate(glm::mat3(1.0f), s * 0.5f);
    f.size = s;
    return f;
}

UIFrame childFrame(const UIFrame& parent, const SceneObject& o) { return childFrame(parent, o, o.get<UIRect>()); }

UIFrame childFrame(const UIFrame& parent, const SceneObject& o, const UIRect* r) {
    UIFrame out;
    // A rectangle that fills its parent ignores its own anchor, pivot and size, and is centred on
    // the parent.
    glm::vec2 anchor = r && !r->fillParent ? r->anchor : glm::vec2(0.5f);
    glm::vec2 size = r ? (r->fillParent ? parent.size : r->size) : glm::vec2(0.0f);
    glm::vec2 pivot = r && !r->fillParent ? r->pivot : glm::vec2(0.5f);
    // The anchor point measured from the parent's pivot, which is the origin of its local space:
    // for a width of 200, pivot 0.5 and anchor 0, x is -100.
    glm::vec2 a = -parent.pivot * parent.size + anchor * parent.size;
    glm::vec3 lp = o.localPosition();
    // Most interface objects are not turned: their angle is 0 without reading Euler angles back.
    const glm::quat& q = o.localRotation();
    const bool turned = q.x != 0.0f || q.y != 0.0f || q.z != 0.0f;
    float rotZ = turned ? glm::radians(o.localEulerZ()) : 0.0f;
    glm::vec3 ls = o.localScale();
    // Each glm call multiplies on the right, so a point is scaled first, then turned, then moved.
    // Scale and rotation therefore act around the pivot, and children inherit them through
    // parent.m.
    out.m = glm::translate(parent.m, a + glm::vec2(lp.x, lp.y));
    if (std::fabs(rotZ) > 1e-6f) out.m = glm::rotate(out.m, rotZ);
    out.m = glm::scale(out.m, glm::vec2(ls.x, ls.y));
    out.size = size;
    out.pivot = pivot;
    return out;
}

namespace {
// Recursion up to the canvas.
bool frameOf(const SceneObject& o, UIFrame& out, Canvas*& canvas) {
    // The object itself is looked at first, so an object carrying a canvas gets that canvas's
    // frame, whatever lies above it.
    if (auto* c = o.get<Canvas>()) {
        canvas = c;
        out = canvasFrame(*c);
        return true;
    }
    const SceneObject* p = o.parent();
    if (!p) return false;
    UIFrame parent;
    if (!frameOf(*p, parent, canvas)) return false;
    out = childFrame(parent, o);
    return true;
}
}  // namespace

UIPlacement placeElement(const SceneObject& o) {
    UIPlacement p;
    UIFrame f;
    Canvas* c = nullptr;
    if (!frameOf(o, f, c)) return p;
    p.canvas = c;
    p.toCanvas = f.m;
    // Size (200, 40) with pivot (0, 0.5) gives min (0, -20) and max (200, 20).
    p.min = -f.pivot * f.size;
    p.max = p.min + f.size;
    return p;
}

bool elementContainsScreenPoint(const SceneObject& o, glm::vec2 screen) {
    UIPlacement p = placeElement(o);
    if (!p.valid()) return false;
    glm::vec2 c = p.canvas->fromScreen(screen);
    float det = glm::determinant(p.toCanvas);
    if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing
    glm::vec3 local = glm::inverse(p.toCanvas) * glm::vec3(c, 1.0f);
    return local.x >= p.min.x && local.x <= p.max.x && local.y >= p.min.y && local.y <= p.max.y;
}

glm::vec2 elementScreenCenter(const SceneObject& o) {
    UIPlacement p = placeElement(o);
    if (!p.valid()) return {-1, -1};
    // The rectangle's middle is used because the local origin is the pivot, which may lie on an
    // edge.
    glm::vec3 c = p.toCanvas * glm::vec3((p.min + p.max) * 0.5f, 1.0f);
    return p.canvas->toScreen({c.x, c.y});
}

}  // namespace eng
