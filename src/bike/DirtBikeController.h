#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/ui/Text.h"

class StuntsHandler;  // the header includes this one
#include "bike/SmoothFollow.h"

/// Makes one motocross bike move: the set-up of its rig, the physics step every bike runs (ground
/// probes, heading, rider pose latches, booster key), the player's branch (touch buttons, drive, lean,
/// wheel torques, visuals, speed cap) and the computer rider's branch; the booster and the freeze
/// after the finish. It reads the race it rides in only through RaceView.
/// Its code is split by role, its fields all here: DirtBikeController.cpp (set-up, the common step,
/// drive force, freeze), DirtBikePlayerDrive.cpp, DirtBikeAiDrive.cpp, DirtBikeWreck.cpp (wreck and
/// respawn).
class DirtBikeController : public eng::Behaviour {
    ENGINE_BEHAVIOUR(DirtBikeController)
public:
    enum class controlType { PLAYER, AI };
    enum class Difficulty { easy, medium, hard, extrahard };

    static inline eng::InstanceRef<DirtBikeController> instance;
    bool enableControlls = false;
    controlType controltype = controlType::PLAYER;
    int speed = 1500;
    eng::Handle<eng::RigidBody2D> body;
    eng::Handle<eng::RigidBody2D> frontwheel, backwheel;
    eng::Handle<eng::SceneObject> FSuspension;
    eng::Handle<eng::SceneObject> BWheelRod;
    eng::Handle<eng::SceneObject> COM;
    eng::Handle<eng::Camera> UICamera;
    float _horizontal = 0;
    float _vertical = 0;
    glm::vec2 BikeDirection{1, 0};
    eng::RaycastHit3D hit;
    float angvel = 0;
    eng::Handle<eng::SceneObject> bikeManChar;
    float wheelradius = 0.45f;
    int holded = 0;
    eng::RaycastHit2D rayHit_front, rayHit_back;
    eng::Handle<eng::SceneObject> dummyChar;
    eng::Handle<eng::SceneObject> dirtParticleEffect;
    eng::Handle<eng::SceneObject> bikeBody;
    bool needCharAnimation = true;
    eng::Handle<eng::Text> Speed_txt;
    float BoostSpeed = 1500;
    eng::Handle<StuntsHandler> stuntController;
    eng::Handle<eng::SceneObject> rayCastPivote;
    bool aiCrashed = false;
    bool reachedFinish = false;
    Difficulty difficulty = Difficulty::easy;
    glm::vec3 bikeDestroyPos{0.0f};
    eng::Handle<eng::RigidBody2D> wheel1rb2D, wheel2rb2D;
    eng::Handle<eng::SceneObject> instantiatedBikeBody;
    eng::Handle<SmoothFollow> smoothfolow;
    eng::Handle<eng::SceneObject> wheel1, wheel2;
    bool blastEff = false;
    eng::Handle<eng::SceneObject> fireEffect;
    bool isAiStrucked = false;
    float aiStruckedCount = 0;
    bool idleOneTime = false, stuntonetime = false;
    bool aiStunts = false;
    bool isFreez = false;
    int stuntBtnCount = 0;
    bool isDestroy = false;
    bool Isbooster = false;
    /// The player's bike: angular damping added to the rear wheel's own while the throttle is closed,
    /// and to the chassis's own while the rear wheel is off the ground, the bike the right way up
    /// and not leant.
    float engineBraking = 0;
    float airDamping = 0;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    /// Keeps a booster press of a frame without a physics step for the next step; while the wreck
    /// flies apart, pushes its pieces and spins the wreck body. Every frame.
    void onFrame() override;

    /// Pushes the chassis along its heading by `_vertical` × force, only between −15 and 18 units/s.
    void ApplyTorqueBike(int force);
    void SetBoosterForce();
    void AddExtraForce(int totalforce, float delay);
    void ResetForce();
    void IdleOneTime();
    void StuntOneTime();
    /// Starts the freeze routine: after `delay` the bike stands level and is held in x.
    void FreezPlayer(float delay);
    /// Starts the stuck release: after `delay` the stuck detector starts afresh.
    void UnFreezAi(float delay);
    void PerFormAiStunts();
    /// Starts the wreck sequence of a crash: flame, wreck body and two loose wheels flying apart, the
    /// crash dummy left at the rider's seat, the real bike hidden and held still where it crashed;
    /// the camera follows the wreck. The bike is back on the track there 4.5 s later. A second call
    /// before then replaces the pieces (the earlier ones are removed) and runs its own timed steps.
    void DestroyBike();
    /// DestroyBike, then marks the crash as in progress.
    void DestroyOnce();
    /// Timed step 0.5 s into a crash: the pieces fly freely from here on.
    void RemoveBlastEff();
    /// Timed step 2.5 s into a crash: shows the resetting indicator.
    void EnableResettingImg();
    /// Timed step 4.5 s into a crash: the bike shows again, level and at rest on the track where it
    /// crashed, the camera back on it; the wreck pieces go.
    void ResetBike();

    /// Whether the hazard sensors may wreck this bike now: not from a wreck until the bike is back
    /// and has had its rear wheel on the ground for a moment, so that one crash is one wreck.
    bool hazardsArmed() const { return !settling_; }

    /// Desktop keys that act as a finger on an on-screen button: (key name, button name), from the
    /// key bindings in force (KeyBindings).
    static std::vector<std::pair<std::string, std::string>> keyButtons();

    eng::Routine AddBForce();
    eng::Routine FreezRoutine(float delay);
    eng::Routine UnFreezAiRoutine(float delay);

    /// Throttle step, ceiling and the three air torques of a difficulty.
    struct AiTuning {
        float step, ceiling, torqueAll, torqueDiagonalDown, torqueDown;
    };
    static bool aiTuning(Difficulty d, AiTuning& out);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<DirtBikeController>& t);

private:
    static glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }
    std::optional<eng::RaycastHit2D> probe(const glm::vec2& from, const glm::vec2& dir, float length) const;

    // The player's drive (DirtBikePlayerDrive.cpp).
    void playerStep();
    /// The player's four controls, each 0 (let go) to 1 (held for ten steps).
    enum Control { kThrottle, kBrake, kLeanBack, kLeanForward, kControls };
    /// The control of an on-screen button's name, or -1.
    static int controlOf(const std::string& button);
    std::array<float, kControls> controls_{};

    /// The player's booster keys (KeyBindings) and the pads' booster buttons. A press is read by one physics step: the
    /// first of its frame, or the next one when its frame had none.
    bool takeBoosterPress();
    /// Keeps a booster press of a frame without a physics step for the next step.
    void keepBoosterPress();
    /// The booster key or a booster button of a pad went down this frame.
    static bool boosterWentDown();
    bool boosterPending_ = false;
    uint64_t boosterReadFrame_ = ~uint64_t(0);

    // The wreck and the respawn (DirtBikeWreck.cpp).
    /// While the wreck flies apart, pushes its pieces and spins the wreck body.
    void pushWreck();
    /// Holds the chassis and wheels still (kinematic, no velocity) while the wreck is shown, or lets
    /// them go again at rest.
    void holdRig(bool hold);
    /// Where the bike comes back: at the crash's x and depth, standing on the track there.
    glm::vec3 respawnPlace() const;
    bool wrecked_ = false;  // from DestroyBike until ResetBike
    bool settling_ = false;  // from DestroyBike until the bike is back and on its wheels a moment
    float onWheels_ = 0;  // seconds with the rear wheel on the ground since the bike came back
    float restHeight_ = 0;  // the root's height above the ground when both wheels rest on it
    float rearDamping_ = 0;  // the rear wheel's own angular damping (its rolling resistance)
    float chassisDamping_ = 0;  // the chassis's own angular damping
    eng::Handle<eng::SceneObject> dummyHome_;  // the crash dummy's place on the bike
    glm::vec3 dummyLocalPos_{0.0f};
    glm::quat dummyLocalRot_{1, 0, 0, 0};
    /// Removes the wreck pieces of an earlier crash, if any are left.
    void removeWreck(double delay);

    // The computer rider's drive (DirtBikeAiDrive.cpp).
    void aiStep();
};
ENGINE_ENUM_NAMES(DirtBikeController::controlType, "PLAYER", "AI")
ENGINE_ENUM_NAMES(DirtBikeController::Difficulty, "easy", "medium", "hard", "extrahard")
