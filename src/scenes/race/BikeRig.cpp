/*
 * Assembles one physics-driven bike under a single root object. The art is built first, because
 * the wheels, rider and suspension parts it returns are what the bodies, joints and controller are
 * then attached to. The root carries the chassis body, the joints and the behaviours, while each
 * wheel has a body of its own. Player and computer bikes share this path and differ in tag,
 * control type, a few controller values and the racer name.
 */
#include "scenes/race/BikeRig.h"

#include "audio/BikeEventSounds.h"
#include "audio/EngineSound.h"
#include "audio/GameSounds.h"
#include "bike/AiCollisionTest.h"
#include "bike/BikeCollisionTest.h"
#include "bike/DirtBikeController.h"
#include "bike/StayUpright.h"
#include "bike/StuntsHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "game/art/Bikes.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "scenes/race/RaceAnimations.h"

namespace scenes {

namespace {
// Sets the layer on the object and, by recursion, on its whole subtree, since a parent's layer is
// not passed on by itself.
void onBikeLayer(eng::SceneObject& o) {
    o.layer = kBikeLayer;
    for (size_t i = 0; i < o.childCount(); ++i) onBikeLayer(*o.child(i));
}

// Adds a circular trigger as a child of the root, so it detects overlaps without pushing the bike.
// `at` is in the root's local space, and the Hazard type decides what a touch does.
template <class Hazard>
eng::SceneObject* sensor(eng::World& w, eng::SceneObject& root, const char* name, glm::vec2 at, float radius) {
    auto* s = w.create(name, &root);
    s->setLocalPosition({at, 0});
    auto* c = s->add<eng::CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = true;
    s->add<Hazard>();
    return s;
}
}  // namespace

eng::SceneObject* buildBikeRig(eng::World& w, eng::SceneObject* parent, const BikeRigSpec& spec, float groundY) {
    const art::BikeGeometry g = art::bikeGeometry(spec.look);
    auto* root = w.create(spec.name, parent);
    // Example: groundY 0, wheel radius 0.35 and front axle at -0.30 put the root at 0.65, so the
    // axle is 0.35 up. Only the front axle is used, so the rear one has to be at the same height.
    root->tag = spec.player ? "Player" : "Opponent";
    // The chassis origin sits so that both wheels rest on the ground line.
    root->setPosition({0, groundY + g.wheelRadius - g.frontAxle.y, 0});
    art::BikeParts parts = art::buildBike(*root, spec.look);

    auto* chassis = root->add<eng::RigidBody2D>();
    chassis->mass = spec.data.chassisMass;
    // Zero is a real damping value here; only a negative one keeps the default.
    if (spec.chassisDamping >= 0) chassis->angularDamping = spec.chassisDamping;
    auto* frame = root->add<eng::BoxCollider2D>();
    // With the offset, the box spans y from -0.175 to 0.275 around the root.
    frame->size = {1.3f, 0.45f};
    frame->offset = {0, 0.05f};
    frame->friction = 0.2f;

    auto wheel = [&](eng::SceneObject* o) {
        auto* rb = o->add<eng::RigidBody2D>();
        rb->mass = spec.data.wheelMass;
        auto* c = o->add<eng::CircleCollider2D>();
        c->radius = g.wheelRadius;
        c->friction = 1.0f;
        if (spec.wheelDamping >= 0) rb->angularDamping = spec.wheelDamping;
        return rb;
    };
    auto* front = wheel(parts.frontWheel);
    auto* rear = wheel(parts.rearWheel);
    // Both joints sit on the chassis, the rear one first, and share the same spring values. The
    // anchor is the axle's place in the chassis' space.
    for (auto [rb, axle] : {std::pair{rear, g.rearAxle}, std::pair{front, g.frontAxle}}) {
        auto* j = root->add<eng::WheelJoint2D>();
        j->connectedBody = rb;
        j->anchor = axle;
        j->frequency = spec.data.suspensionHz;
        j->dampingRatio = spec.data.suspensionDamping;
    }

    auto* com = w.create("COM", root);
    com->setLocalPosition({spec.data.comX, spec.data.comY, 0});
    auto* pivot = w.create("RayCastPivot", root);
    pivot->setLocalPosition({0.9f, 0.0f, 0});
    // Where a rider's head and the chassis top would hit the ground in a bad landing.
    auto* head = parts.rider.head;
    // The head's world position is turned into the root's space, which needs the root already
    // placed. Art without a head gets a fixed spot instead. The sensor hangs on the root, so it
    // keeps this seated position when the rider is animated.
    glm::vec3 headAt = head ? root->inverseTransformPoint(head->position()) : glm::vec3(-0.1f, 1.3f, 0);
    // The head wrecks the player once per race; the top, on every new touch.
    sensor<BikeCollisionTest>(w, *root, "HeadSensor", {headAt.x + 0.1f, headAt.y + 0.05f}, 0.16f);
    // Reaches from y 0.28 to 0.56, just clear of the frame box's top at 0.275.
    sensor<AiCollisionTest>(w, *root, "TopSensor", {-0.1f, 0.42f}, 0.14f);

    auto* marker = w.create("IconHolder", root);
    marker->setLocalPosition({0, 2.3f, 0});
    // Zero width and height keep the marker invisible until its scale is raised.
    marker->setLocalScale({0, 0, 1});
    marker->add<StayUpright>();
    auto* markerSprite = marker->add<eng::SpriteRenderer>();
    markerSprite->sprite = spec.icon;
    markerSprite->size = {2.2f, 2.2f};
    markerSprite->fogged = false;
    auto* plate = w.create("NamePlate", root);
    plate->setLocalPosition({0, 1.75f, 0});
    plate->add<StayUpright>();
    auto* plateText = plate->add<eng::TextMesh3D>();
    plateText->characterSize = 0.32f;

    // The rider's poses and stunts, made from the seated pose the art just built.
    root->add<eng::Animator>()->controller = riderController(parts.rider, *root);
    root->add<StuntsHandler>();
    auto* bike = root->add<DirtBikeController>();
    bike->controltype = spec.player ? DirtBikeController::controlType::PLAYER : DirtBikeController::controlType::AI;
    bike->difficulty = DirtBikeController::Difficulty(spec.difficulty);
    bike->frontwheel = front;
    bike->backwheel = rear;
    bike->FSuspension = parts.frontSuspension;
    bike->BWheelRod = parts.swingArm;
    bike->COM = com;
    bike->bikeManChar = parts.rider.root;
    bike->dummyChar = parts.dummy.root;
    bike->dirtParticleEffect = parts.dirtSpray;
    bike->bikeBody = parts.body;
    bike->BoostSpeed = spec.data.boostSpeed;
    // A computer rider keeps the controller's own defaults for these two.
    if (spec.player) {
        bike->engineBraking = spec.data.engineBraking;
        bike->airDamping = spec.data.airDamping;
    }
    bike->rayCastPivote = pivot;
    bike->wheelradius = g.wheelRadius;
    root->add<EngineSound>()->clips = {game::GameSounds::engineIdle(), game::GameSounds::engineLow(),
                                       game::GameSounds::engineHigh()};
    root->add<BikeEventSounds>();

    auto* details = root->add<BikeManDetails>();
    details->iconHolder = marker;
    details->meshText = plateText;
    details->icon = spec.icon;
    // The racer's name of the set-up: the race names every racer at the grid, except the player of a
    // one-racer run, who keeps this one.
    details->name = spec.player ? GameManager::kStandaloneRacerName : spec.name;
    // Must come last: it reaches only the children that exist by now, and a collider left on
    // another layer would escape the rule that bikes do not collide with each other.
    onBikeLayer(*root);
    return root;
}

}  // namespace scenes
