#pragma once
#include <memory>

namespace eng {

/// Base of everything that lives in the world (scene objects and behaviours). Shared ownership lets
/// handles see whether their target still exists; `destroyed` turns true when the world lets it go.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    // Copies (instantiate) are new, living objects (the base's copy does not share the original's owner).
    Object(const Object& o) : std::enable_shared_from_this<Object>(o) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    /// False once the world has destroyed the object (even while something still holds its memory).
    bool alive() const { return !destroyed_; }

protected:
    friend class World;
    bool destroyed_ = false;
};

}  // namespace eng
