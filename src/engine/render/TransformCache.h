#pragma once
// World matrices of scene objects as drawn, computed at most once per drawn frame: a race frame asks
// for the same parents' transforms hundreds of times (every part of every bike). With a PoseBlend,
// an object it blends, and everything below it, is drawn moved to its blended pose.
#include <unordered_map>

#include <glm/mat4x4.hpp>

namespace eng {

class PoseBlend;
class SceneObject;

class TransformCache {
public:
    /// The object's local-to-world matrix as drawn in the current frame.
    const glm::mat4& world(const SceneObject& o) { return entry(o).drawn; }
    /// Forgets the last frame's matrices; `blend` (prepared for this frame, or nullptr) moves what it blends.
    void clear(const PoseBlend* blend = nullptr) {
        cache_.clear();
        blend_ = blend;
    }

private:
    struct Entry {
        glm::mat4 simulated;  // as the objects' own transforms compose
        glm::mat4 drawn;
        const glm::mat4* move;  // the nearest blended object's move (at or above), or nullptr
    };
    const Entry& entry(const SceneObject& o);

    std::unordered_map<const SceneObject*, Entry> cache_;
    const PoseBlend* blend_ = nullptr;
};

}  // namespace eng
