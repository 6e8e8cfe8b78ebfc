/*
 * Exposes the box's centre and full size to the inspector.
 */
#include "engine/physics3d/BoxCollider3D.h"

#include "engine/core/SceneObject.h"

namespace eng {

void BoxCollider3D::inspect(Inspector& in) {
    in("centre", centre);
    in("size", size);
}

}  // namespace eng
