/*
 * Turns a screen point into the collider seen there, and an object into the place where it shows.
 * Both directions walk Camera::allActive() from its back, and the first camera that gives an
 * answer ends the search. Picking casts one ray per camera and lets 3D and 2D hits compete by
 * distance; the two object queries share one projected focus point.
 */
#include "engine/input/Picking.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Physics3D.h"

namespace eng {

namespace {
// The viewport is in fractions of the screen: on a screen 800 pixels wide, x = 200 is compared as
// 0.25. Edges count as inside.
bool inViewport(const Camera& c, const glm::vec2& s) {
    const float x = s.x / float(Screen::width()), y = s.y / float(Screen::height());
    return x >= c.viewport.x && x <= c.viewport.x + c.viewport.w && y >= c.viewport.y &&
           y <= c.viewport.y + c.viewport.h;
}

glm::vec3 focusPoint(const SceneObject& o) {
    if (auto* b = o.get<BoxCollider3D>()) return o.transformPoint(b->centre);
    if (auto* m = o.get<MeshCollider3D>())
        if (auto bounds = m->bounds()) return o.transformPoint(bounds->centre);
    return o.position();
}

struct View {
    Camera* camera;
    glm::vec3 screen;  // the object's focus point on it
};
// The front-most camera that sees the object's layer with the object in front of it.
std::optional<View> viewOf(const SceneObject& object) {
    auto cams = Camera::allActive();
    const glm::vec3 p = focusPoint(object);
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        if (!(*it)->sees(object.layer)) continue;
        const glm::vec3 s = (*it)->worldToScreenPoint(p);
        // A depth of 0 or less is not in front of this camera, so the next one is tried.
        if (s.z > 0) return View{*it, s};
    }
    return std::nullopt;
}
}  // namespace

std::optional<Picking::Pick> Picking::pick(const glm::vec2& screen) {
    auto cams = Camera::allActive();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Camera* cam = *it;
        if (!inViewport(*cam, screen)) continue;
        const unsigned mask = cam->cullingMask & Physics3D::kDefaultRaycastMask;
        const Ray ray = cam->screenPointToRay(screen);
        std::optional<Pick> best;
        if (auto hit = Physics3D::raycast(ray, std::numeric_limits<float>::infinity(), mask))
            best = Pick{hit->object, cam, hit->distance};
        // A ray almost parallel to the plane z = 0 would divide by nearly zero below.
        if (Physics2D* p2 = Physics2D::current(); p2 && std::fabs(ray.direction.z) > 1e-6f) {
            // From origin z = 10 with direction z = -0.5, t is 20. A negative t lies behind the
            // origin, and on a tie the 3D hit stays.
            const float t = -ray.origin.z / ray.direction.z;
            if (t >= 0 && (!best || t < best->distance)) {
                const glm::vec3 at = ray.origin + ray.direction * t;
                if (Collider2D* c = p2->overlapPoint(glm::vec2(at.x, at.y), mask))
                    best = Pick{Handle<SceneObject>(c->owner()), cam, t};
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

Camera* Picking::cameraFor(const SceneObject& object) {
    auto v = viewOf(object);
    return v ? v->camera : nullptr;
}

std::optional<glm::vec2> Picking::screenPositionOf(const SceneObject& object) {
    auto v = viewOf(object);
    if (!v) return std::nullopt;
    return glm::vec2(v->screen.x, v->screen.y);
}

}  // namespace eng
