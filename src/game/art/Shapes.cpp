/*
 * Creates child objects and attaches filled-in polygon, disc and capsule renderers, returning each
 * so the caller can adjust it further, as the backdrop does with softEdge.
 */
#include "game/art/Shapes.h"

#include "engine/core/World.h"

namespace art {

// Returns null if the parent has no world; buildRider dereferences the result at once, so its
// parent must already be in one.
eng::SceneObject* child(eng::SceneObject& parent, const std::string& name, glm::vec2 at, float degrees, float z) {
    eng::SceneObject* o = parent.world() ? parent.world()->create(name, &parent) : nullptr;
    if (!o) return nullptr;
    o->setLocalPosition({at.x, at.y, z});
    if (degrees != 0) o->setLocalEulerAngles({0, 0, degrees});
    return o;
}

eng::PolygonRenderer* polygon(eng::SceneObject& o, const std::vector<glm::vec2>& pts, eng::Color c, int order) {
    auto* p = o.add<eng::PolygonRenderer>();
    for (auto q : pts) p->points.emplace_back(q, 0.0f);
    p->color = c;
    p->order = order;
    return p;
}

eng::CircleRenderer* disc(eng::SceneObject& o, glm::vec2 at, float r, eng::Color c, int order, float inner) {
    auto* d = o.add<eng::CircleRenderer>();
    d->center = at;
    d->radius = r;
    d->innerRadius = inner;
    d->color = c;
    d->order = order;
    return d;
}

eng::CapsuleRenderer* capsule(eng::SceneObject& o, glm::vec2 a, glm::vec2 b, float r, eng::Color c, int order,
                              float rb) {
    auto* k = o.add<eng::CapsuleRenderer>();
    k->a = a;
    k->b = b;
    k->radius = r;
    k->radiusB = rb;
    k->color = c;
    k->order = order;
    return k;
}

float noise(int a, int b) {
    // The offset on b keeps noise(0, 0) from hashing zero, which every later step would leave at
    // zero.
    uint32_t h = uint32_t(a) * 0x9E3779B1u ^ (uint32_t(b) + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, so both 0 and 1 are possible results.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

}  // namespace art
