#pragma once
// A note of when an object's world pose was read. While neither the object nor one above it has had
// its local pose set since, and the hierarchy is as it was, the pose read then still holds: the
// physics step's check for objects moved by game code and a 3D collider's placement need not be
// read and compared again.
#include <cstdint>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneObject.h"

namespace eng {

struct PoseNote {
    uint64_t tick = 0;  // 0: nothing noted
    uint64_t hierarchy = 0;

    void take() {
        tick = SceneObject::latestPoseTick();
        hierarchy = HierarchyVersion::current();
    }
    void clear() { tick = 0; }
    /// Whether `o`'s world pose is still the one it had when the note was taken.
    bool holds(const SceneObject& o) const { return !o.poseSetSince(tick, hierarchy); }
};

}  // namespace eng
