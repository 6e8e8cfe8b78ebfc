#pragma once
// World matrices of scene objects, computed at most once per drawn frame: a race frame asks for the
// same parents' transforms hundreds of times (every part of every bike).
#include <unordered_map>

#include <glm/mat4x4.hpp>

namespace eng {

class SceneObject;

class TransformCache {
public:
    /// The object's local-to-world matrix as of the current frame.
    const glm::mat4& world(const SceneObject& o);
    void clear() { cache_.clear(); }

private:
    std::unordered_map<const SceneObject*, glm::mat4> cache_;
};

}  // namespace eng
