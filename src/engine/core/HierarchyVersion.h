#pragma once
// Process-wide counts of changes to parents and behaviour lists, and to what is active. Facts found
// by walking the hierarchy (a drawable's sort anchor, which parts of an interface take presses) can
// be kept while the counts they rest on stand still.
#include <cstdint>

namespace eng {

class HierarchyVersion {
public:
    static uint64_t current() { return value_; }
    /// Called on every reparenting, attachment and removal of an object or a behaviour.
    static void changed() { ++value_; }
    /// Counts changes of an object's own active flag and of a behaviour's active-and-enabled state.
    static uint64_t activity() { return activity_; }
    static void activityChanged() { ++activity_; }

private:
    static inline uint64_t value_ = 1;
    static inline uint64_t activity_ = 1;
};

}  // namespace eng
