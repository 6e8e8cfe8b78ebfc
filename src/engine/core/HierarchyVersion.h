#pragma once
// A process-wide count of changes to parents and behaviour lists. Facts found by walking up the
// hierarchy (a drawable's sort anchor) can be kept while the count stands still.
#include <cstdint>

namespace eng {

class HierarchyVersion {
public:
    static uint64_t current() { return value_; }
    /// Called on every reparenting, attachment and removal of an object or a behaviour.
    static void changed() { ++value_; }

private:
    static inline uint64_t value_ = 1;
};

}  // namespace eng
