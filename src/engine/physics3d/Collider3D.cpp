#include "engine/physics3d/Collider3D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace eng {

namespace {
std::vector<Collider3D*>& registry() {
    static std::vector<Collider3D*> list;
    return list;
}
}  // namespace

const std::vector<Collider3D*>& Collider3D::active() { return registry(); }

void Collider3D::onActivate() {
    if (listed_) return;
    registry().push_back(this);
    listed_ = true;
}

void Collider3D::onDeactivate() {
    if (!listed_) return;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    listed_ = false;
}

void Collider3D::onDestroy() { onDeactivate(); }

std::optional<RayBoxHit> Collider3D::intersectBox(const Ray& ray, const glm::vec3& centre,
                                                  const glm::vec3& size) const {
    frame_.update(object().localToWorldMatrix());
    return intersectRayBox(ray, frame_, centre, size);
}

}  // namespace eng
