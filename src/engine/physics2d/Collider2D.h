#pragma once
// Base of the 2D colliders. A collider belongs to the nearest RigidBody2D on its object or above it;
// without one it is static ground at its object's pose. Shapes follow the object's scale. The
// collider's layer is its object's layer (SceneObject::layer).
#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics2d/FreshOnCopy.h"
#include "engine/core/PoseNote.h"

class b2Body;
class b2Fixture;

namespace eng {

class Physics2D;
class RigidBody2D;

/// Receives a collider's shapes in its object's local frame (before scale).
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void circle(const glm::vec2& centre, float radius) = 0;
    /// A convex polygon of 3 to 8 points (any winding; a non-convex list becomes its hull). A
    /// query-only polygon is seen by ray casts and point tests but never touches anything.
    virtual void polygon(const glm::vec2* points, int count, bool queryOnly = false) = 0;
    /// A smooth one-sided surface through points of increasing x, solid on its upper side.
    virtual void surface(const glm::vec2* points, int count) = 0;
};

class Collider2D : public Behaviour {
public:
    /// A trigger (sensor) reports entries and exits but does not push.
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0.0f;
    /// Mass per unit area; used when the body computes its mass from its colliders.
    float density = 1.0f;
    /// Shift of the shape in the object's local frame.
    glm::vec2 offset{0.0f};

    /// The body this collider belongs to; nullptr for static ground without a RigidBody2D.
    RigidBody2D* attachedBody() const;
    /// Whether the world point lies inside one of this collider's shapes (false while not simulated).
    bool overlapPoint(const glm::vec2& world) const;
    /// Whether the collider currently has shapes in the physics world.
    bool isSimulated() const { return !state_->fixtures.empty(); }
    /// Rebuilds the shapes at the next physics step. Needed after editing a list of points in place or
    /// moving the collider's object relative to its body; scalar fields are watched every step.
    void refresh();

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;
    void inspect(Inspector& in) override;

    /// Hands the shapes to the sink (called by the physics module when it builds the collider).
    virtual void makeShapes(ShapeSink& sink) const = 0;

protected:
    /// Up to 4 numbers that change whenever the shape changes (watched each step to rebuild).
    virtual std::array<float, 4> shapeKey() const = 0;

private:
    friend class Physics2D;
    using Key = std::array<float, 10>;
    Key currentKey() const;
    void build(Physics2D& physics);
    void destroyShapes();
    void forgetFixture(b2Fixture* f);

    struct State {
        Physics2D* physics = nullptr;
        std::vector<b2Fixture*> fixtures;
        b2Body* ownBody = nullptr;  // static body of a collider without a RigidBody2D
        RigidBody2D* rigidBody = nullptr;
        bool needsBuild = false;
        Key key{};
        glm::vec3 lastPosition{0.0f};  // own body's object pose when last synchronised
        glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
        PoseNote noted;  // when the last pose was read from the object, if it was
        bool warnedRefused = false;  // one log line per collider for refused poses
    };
    /// A pose Box2D cannot take (non-finite or far beyond the world): one log line, and the object
    /// goes back to its last good pose.
    void refusePose();
    FreshOnCopy<State> state_;
};

}  // namespace eng
