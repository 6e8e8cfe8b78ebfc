/*
 * Composes world matrices from an object up through its parents and stores each under the object's
 * address, so siblings share their parents' work until clear drops everything.
 */
#include "engine/render/TransformCache.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/PoseBlend.h"

namespace eng {

const TransformCache::Entry& TransformCache::entry(const SceneObject& o) {
    auto it = cache_.find(&o);
    if (it != cache_.end()) return it->second;
    glm::mat4 local = glm::mat4_cast(o.localRotation());
    const glm::vec3& s = o.localScale();
    // Scaling the rotation's columns applies the scale before the rotation.
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    local[3] = glm::vec4(o.localPosition(), 1.0f);
    Entry e{local, local, nullptr};
    if (o.parent()) {
        // References into the map survive later insertions (it rehashes nodes, never moves them).
        const Entry& p = entry(*o.parent());
        e.simulated = p.simulated * local;
        e.move = p.move;
    }
    if (blend_)
        if (const glm::mat4* own = blend_->prepared(o)) e.move = own;
    // The move acts on the simulated matrix, not on the parent's drawn one, so an inherited move
    // is applied once.
    e.drawn = e.move ? *e.move * e.simulated : e.simulated;
    return cache_.emplace(&o, e).first->second;
}

}  // namespace eng
