#pragma once
// Drawing between physics steps. Physics moves the bodies 50 times a second while a display draws 60,
// 120 or 144 frames: drawn where they are, bodies would stand still in some frames and jump in others.
// Each drawn frame puts every moving body at its pose blended between the start and the end of the
// latest step, by how far game time has run into the next one (Time::stepFraction), and everything
// below the body moves with it; so motion is even at any frame rate, one step behind the simulation.
// Only the picture changes: physics, game code and scripts read the simulated poses, and
// `drawnPosition` is where the eye sees an object (the race camera follows that). Objects that game
// code moves once a physics step without a body (a replayed ghost) ask for the same with `track`. An
// object moved by game code since its step (a respawn) is drawn where it is, never swept across.
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Module.h"

namespace eng {

class Engine;
class SceneObject;

class PoseBlend final : public Module {
public:
    /// Adds the engine's pose blending (owned by the engine).
    static PoseBlend& install(Engine& engine);
    /// The current engine's, or nullptr.
    static PoseBlend* current();

    /// Blends `object` too: its world pose is noted after every physics step while it is active. For
    /// objects without a body that game code poses once a step; ends with the object or the scene.
    void track(SceneObject& object);
    /// Where `object` is drawn now: its position moved as the nearest blended object at or above it is
    /// (its plain position when there is none, or no PoseBlend).
    static glm::vec3 drawnPosition(const SceneObject& object);

    /// The move from the simulated to the drawn place of a blended object (a rigid motion in world
    /// coordinates: identity when it stands still or was moved since its step); nothing when the
    /// object is not blended itself (objects below a blended one take its move).
    std::optional<glm::mat4> correction(const SceneObject& object) const;
    /// Notes every blended object's move for the frame about to be drawn (the renderer calls it), so
    /// that `prepared` answers by one look-up.
    void prepare();
    /// The move noted by `prepare` for the object, or nullptr when it is not blended itself.
    const glm::mat4* prepared(const SceneObject& object) const;

    // Module
    ModuleSlot slot() const override { return ModuleSlot::Drawing; }
    void physicsStep(double dt) override;
    void sceneUnloading() override;

private:
    struct Tracked {
        Handle<SceneObject> object;
        glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
        glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f}, toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool noted = false;  // a step has noted its pose since it was (re)activated
    };
    const Tracked* trackedEntry(const SceneObject& object) const;

    std::vector<Tracked> tracked_;
    std::unordered_map<const SceneObject*, glm::mat4> prepared_;
};

}  // namespace eng
