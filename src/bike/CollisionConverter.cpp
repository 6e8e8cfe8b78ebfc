/*
 * Gathers a track piece's mesh colliders and flat colliders into two lists and switches between
 * them, turning one kind on and the other off. The lists must be filled before a switch, which
 * reaches only what they hold; asking for the mode already noted in _in does nothing.
 */
#include "bike/CollisionConverter.h"

#include "engine/core/World.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/render/PolygonRenderer.h"

void CollisionConverter::GetAllObjects() {
    auto& piece = object();
    for (size_t i = 0; i < piece.childCount(); ++i) {
        eng::SceneObject* mesh = piece.child(i);
        if (!mesh->get<eng::PolygonRenderer>()) continue;
        auto* collider = mesh->get<eng::MeshCollider3D>();
        if (!collider) collider = mesh->add<eng::MeshCollider3D>();
        MColliders.push_back(collider);
        // Only a mesh with exactly one child pairs with a 2D collider; a missing one is a set-up fault.
        if (mesh->childCount() == 1)
            if (auto* flat = mesh->child(0)->get<eng::Collider2D>()) PCollisers.push_back(flat);
    }
}

void CollisionConverter::ConvertCollisionTo2D() {
    if (_in == "2D") return;
    for (auto& c : PCollisers)
        if (auto* p = c.get()) p->object().setActive(true);
    for (auto& c : MColliders)
        if (auto* m = c.get()) m->setEnabled(false);
    _in = "2D";
}

void CollisionConverter::ConvertCollisionTo3D() {
    if (_in == "3D") return;
    // The body is destroyed, not switched off, and ConvertCollisionTo2D does not add a new one.
    if (auto* body = object().get<eng::RigidBody2D>()) object().world()->destroy(body);
    for (auto& c : PCollisers)
        if (auto* p = c.get()) p->object().setActive(false);
    for (auto& c : MColliders)
        if (auto* m = c.get()) m->setEnabled(true);
    _in = "3D";
}
