#include "engine/physics3d/BoxCollider3D.h"

#include "engine/core/SceneObject.h"

namespace eng {

std::optional<RayBoxHit> BoxCollider3D::intersect(const Ray& ray) const { return intersectBox(ray, centre, size); }

void BoxCollider3D::inspect(Inspector& in) {
    in("centre", centre);
    in("size", size);
}

}  // namespace eng
