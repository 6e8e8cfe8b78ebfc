#pragma once
// Base of the 3D colliders that camera rays test. Only active, enabled colliders are hit; a collider's
// layer is its object's layer.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/physics3d/RayBox.h"

namespace eng {

class Collider3D : public Behaviour {
public:
    Collider3D() = default;
    /// A copy (instantiate) is listed when it is activated, whatever its original is.
    Collider3D(const Collider3D& o) : Behaviour(o) {}
    Collider3D& operator=(const Collider3D&) = delete;

    /// Where the ray enters this collider, or nothing.
    virtual std::optional<RayBoxHit> intersect(const Ray& ray) const = 0;

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

    /// The active, enabled colliders in the order they were activated.
    static const std::vector<Collider3D*>& active();

protected:
    /// Where the ray enters a box in this object's frame; the frame is kept between tests.
    std::optional<RayBoxHit> intersectBox(const Ray& ray, const glm::vec3& centre, const glm::vec3& size) const;

private:
    bool listed_ = false;
    mutable RayBoxFrame frame_;
};

}  // namespace eng
