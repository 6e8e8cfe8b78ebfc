/*
 * Chooses the box a mesh collider is tested with: its own explicit bounds, or those reported by
 * the one shared provider.
 */
#include "engine/physics3d/MeshCollider3D.h"

#include "engine/core/SceneObject.h"

namespace eng {

namespace {
MeshCollider3D::BoundsProvider& provider() {
    static MeshCollider3D::BoundsProvider p;
    return p;
}
}  // namespace

void MeshCollider3D::setBoundsProvider(BoundsProvider p) { provider() = std::move(p); }

std::optional<LocalBounds> MeshCollider3D::bounds() const {
    // One non-zero component is enough to count as explicit, so (0, 2, 0) bypasses the provider.
    if (size.x != 0 || size.y != 0 || size.z != 0) return LocalBounds{centre, size};
    if (provider() && owner()) return provider()(object());
    return std::nullopt;
}

void MeshCollider3D::inspect(Inspector& in) {
    in("centre", centre);
    in("size", size);
}

}  // namespace eng
