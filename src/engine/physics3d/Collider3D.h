#pragma once
// Base of the 3D colliders that camera rays test. Only active, enabled colliders are hit; a collider's
// layer is its object's layer.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/PoseNote.h"
#include "engine/physics3d/RayBox.h"

namespace eng {

/// A box in an object's own frame: centre and full size.
struct LocalBounds {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
    bool operator==(const LocalBounds&) const = default;
};

class Collider3D : public Behaviour {
public:
    Collider3D() = default;
    /// A copy (instantiate) is listed when it is activated, whatever its original is.
    Collider3D(const Collider3D& o) : Behaviour(o) {}
    Collider3D& operator=(const Collider3D&) = delete;

    /// The box rays test, in the object's frame; nothing when there is none.
    virtual std::optional<LocalBounds> box() const = 0;
    /// Where the ray enters this collider, or nothing.
    std::optional<RayBoxHit> intersect(const Ray& ray) const;

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

    /// The active, enabled colliders in the order they were activated.
    static const std::vector<Collider3D*>& active();

private:
    // The answers for the last few rays, kept while the placement and the box stay the same: the
    // held touches ask the same rays of the same buttons step after step, and only the button being
    // pressed in or let out moves.
    struct KeptRay {
        std::array<uint32_t, 6> ray;  // origin and direction, by their bits
        std::optional<RayBoxHit> hit;
    };
    static constexpr size_t kKeptRays = 4;
    bool listed_ = false;
    mutable RayBoxFrame frame_;
    mutable PoseNote placed_;  // when frame_ was last checked against the object
    mutable std::optional<LocalBounds> keptBox_;
    mutable std::array<KeptRay, kKeptRays> kept_{};
    mutable size_t keptCount_ = 0, keptNext_ = 0;
};

}  // namespace eng
