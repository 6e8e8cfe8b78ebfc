#include "bike/CollisionConverter.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "game/art/TrackProps.h"
#include "scenes/race/RaceBuild.h"

namespace scenes::race {

eng::SceneObject* buildTrackPiece(eng::SceneObject& level, int theme, glm::vec2 at) {
    art::TrackPieceParts parts = art::buildTrackPiece(level, art::ThemeKind(theme), at);
    auto* world = level.world();
    for (const auto& solid : parts.solids) {
        // The collider is the mesh's single child, which is how the switch pairs them.
        auto* holder = world->create("Collider", solid.mesh);
        holder->setLocalPosition({solid.centre.x, solid.centre.y, 0});
        auto* box = holder->add<eng::BoxCollider2D>();
        box->size = solid.size;
        box->friction = 0.8f;
    }
    // Every mesh gets its collider now, switched off: the piece starts in 2D, where only the 2D colliders
    // count (the switch would add enabled ones).
    for (size_t i = 0; i < parts.root->childCount(); ++i)
        parts.root->child(i)->add<eng::MeshCollider3D>()->setEnabled(false);
    parts.root->add<eng::RigidBody2D>()->bodyType = eng::BodyType2D::Static;
    parts.root->add<CollisionConverter>();
    return parts.root;
}

}  // namespace scenes::race
