#pragma once
// The 2D physics module: owns the Box2D world and runs one physics step as a short sequence of stages
// (see physicsStep). Units are Box2D's metres and seconds; the engine's surface speaks degrees.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <glm/vec2.hpp>

#include "engine/core/Module.h"
#include "engine/physics2d/ContactBuffer.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

class Engine;
class Collider2D;
class RigidBody2D;
class WheelJoint2D;

class Physics2D : public Module, private b2DestructionListener {
public:
    /// Objects on this layer are skipped by ray casts with the default mask.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr unsigned kDefaultRaycastMask = ~(1u << kIgnoreRaycastLayer);
    static constexpr unsigned kAllLayers = 0xffffffffu;
    static constexpr float kGravity = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    Physics2D();
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// Adds a physics module that the engine owns and returns it. Add it before creating bodies.
    static Physics2D& install(Engine& engine);
    /// The most recently created physics module still alive, or nullptr.
    static Physics2D* current();

    /// The nearest collider on a layer in `layerMask` along the ray, within `length` units. A start
    /// point inside a collider hits it at distance 0. Triggers are skipped unless queriesHitTriggers.
    /// A zero direction or a negative length finds nothing.
    std::optional<RaycastHit2D> raycast(const glm::vec2& origin, const glm::vec2& direction, float length,
                                        unsigned layerMask = kDefaultRaycastMask);
    /// A collider on a layer in `layerMask` that contains the point, or nullptr.
    Collider2D* overlapPoint(const glm::vec2& point, unsigned layerMask = kDefaultRaycastMask);
    /// Whether queries (ray casts, point tests) see triggers. Off by default: ground probes should not
    /// stand on a finish volume.
    bool queriesHitTriggers = false;

    glm::vec2 gravity() const;
    /// Whether colliders on the two layers touch (all layer pairs do by default).
    void setLayersCollide(int layerA, int layerB, bool collide) { contacts_.setLayersCollide(layerA, layerB, collide); }
    bool layersCollide(int layerA, int layerB) const { return contacts_.layersCollide(layerA, layerB); }

    /// Builds what is pending (colliders, masses) so that queries and mass reads see it. Cheap when
    /// nothing changed. Never call it from inside a contact filter.
    void flush();
    /// One step: pending changes and teleports, the Box2D step, poses to objects, contact callbacks.
    void step(float dt);

    b2World& box2dWorld() { return world_; }
    /// Every body of the module (simulated or not), parents before children after a step.
    const std::vector<RigidBody2D*>& bodies() const { return bodies_; }
    size_t touchingPairs() const { return contacts_.touchingPairs(); }

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Physics; }
    void physicsStep(double dt) override { step(float(dt)); }
    void sceneLoaded() override { contacts_.dropEvents(); }
    /// Lets go of every body, collider and joint: their components then leave without touching
    /// Box2D, and the world is freed in one pass with the module (destroying a body's fixtures one by
    /// one walks its fixture list each time: the ground's thousands of pieces took most of an exit).
    /// Queries find nothing from then on.
    void engineClosing() override;

    /// Notes an object whose body or collider refused a value Box2D cannot take; the step logs every
    /// object noted since the last step in one line.
    void noteRefused(const std::string& objectPath);

private:
    friend class RigidBody2D;
    friend class Collider2D;
    friend class WheelJoint2D;

    void addBody(RigidBody2D* b);
    void removeBody(RigidBody2D* b);
    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void addJoint(WheelJoint2D* j);
    void removeJoint(WheelJoint2D* j);
    void markSubtreeColliders(SceneObject& root);
    void needBuild() { structureDirty_ = true; }
    b2Body* anchorBody() { return anchor_; }

    // Stages of a step.
    void applyBodyFields();
    void watchColliders();
    void buildPending();
    void applyMass(RigidBody2D& b);
    void rebuildFreeze(RigidBody2D& b);
    void buildJoints();
    void teleportMovedObjects();
    void writePoses();

    void detachComponents();

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    b2World world_;
    b2Body* anchor_ = nullptr;  // fixed body that freeze joints hold on to (never the ground's)
    ContactBuffer contacts_;
    std::vector<RigidBody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<WheelJoint2D*> joints_;
    bool structureDirty_ = false;
    bool jointsDirty_ = false;
    bool bodiesUnsorted_ = false;
    bool closing_ = false;
    uint64_t sortedAtHierarchy_ = 0;  // the hierarchy's count when bodies_ was last put in depth order
    std::vector<std::string> refused_;
    Physics2D* previous_ = nullptr;
};

}  // namespace eng
