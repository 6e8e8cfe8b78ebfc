/*
 * Composes translation, rotation and scale with the parent's matrix, recursively, and keeps each
 * result until clear, so later moves show only after that.
 */
#include "engine/render/TransformCache.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"

namespace eng {

const glm::mat4& TransformCache::world(const SceneObject& o) {
    auto it = cache_.find(&o);
    if (it != cache_.end()) return it->second;
    glm::mat4 local = glm::mat4_cast(o.localRotation());
    const glm::vec3& s = o.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    local[3] = glm::vec4(o.localPosition(), 1.0f);
    glm::mat4 m = o.parent() ? world(*o.parent()) * local : local;
    // The reference survives later insertions, since unordered_map never moves its elements.
    return cache_.emplace(&o, m).first->second;
}

}  // namespace eng
