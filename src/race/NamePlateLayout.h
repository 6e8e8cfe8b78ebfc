#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/render/DrawTypes.h"

class BikeManDetails;
namespace eng {
class TextMesh3D;
}

/// Keeps the racers' name plates readable through the race camera: no plate is ever drawn over
/// another. Every frame, after the camera has followed the player, it places the plates in turn, the
/// player's first and then the others nearest first: a plate that would cover one already placed rises
/// straight up above it (on the grid, where every rider stands in the player's lane, the names stack up
/// over the field, the nearest lowest), and one that would have to rise more than `maxLift` is hidden
/// until the field spreads out. The player's plate always shows at its own place. A rider's marker
/// (the icon that pops up over its head) is not drawn while it would cover a placed plate.
class NamePlateLayout : public eng::Behaviour {
    ENGINE_BEHAVIOUR(NamePlateLayout)
public:
    eng::Handle<eng::Camera> raceCamera;
    /// The most a plate rises above its place, in world units, before it is hidden instead.
    float maxLift = 3.0f;
    /// Clear pixels kept between two plates.
    float gap = 3.0f;

    void onLateFrame() override;
    void inspect(eng::Inspector& in) override;

private:
    struct Plate {
        eng::Handle<eng::SceneObject> object;
        glm::vec3 home{0.0f};  // its place on its bike, as the set-up put it
        bool lifted = false;
    };
    void hideMarkersOverPlates(const eng::ScreenProjection& view);
    /// The plate's record, made the first time it is seen (its place then is its home).
    Plate& plateOf(eng::SceneObject& plate);
    /// The bike's details, found once per bike: behaviours are only ever appended, so the first live
    /// one stays the first while it lives.
    BikeManDetails* detailsOf(eng::SceneObject& bike);
    struct Entry {
        eng::TextMesh3D* text;
        Plate* plate;
        glm::vec3 at;  // its own place in the world
        glm::vec3 screen;  // where it shows; z is its depth
        bool player;
    };
    std::vector<Plate> plates_;
    // Scratch lists of one layout, kept so that a frame's layout allocates nothing.
    std::vector<std::pair<eng::TextMesh3D*, const eng::SceneObject*>> shown_;
    std::vector<Entry> entries_;
    std::vector<eng::ScreenRect> placed_;
    std::vector<std::pair<eng::Handle<eng::SceneObject>, eng::Handle<BikeManDetails>>> details_;
};
