#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/MeshCollider3D.h"

/// A track piece drawn as meshes (its children), each optionally carrying a 2D collider on its single
/// child. It switches between 2D collision (the bikes ride on the 2D colliders, the mesh colliders are
/// off) and 3D collision (bikes pass through; camera rays hit the meshes; the piece's own body goes).
class CollisionConverter : public eng::Behaviour {
    ENGINE_BEHAVIOUR(CollisionConverter)
public:
    std::string _in = "2D";
    std::vector<eng::Handle<eng::Collider2D>> PCollisers;
    std::vector<eng::Handle<eng::MeshCollider3D>> MColliders;

    void onFirstFrame() override {
        GetAllObjects();
        ConvertCollisionTo2D();
    }

    /// Collects, child by child, each mesh child's mesh collider (adding one where missing) and the 2D
    /// collider of its single child.
    void GetAllObjects();
    void ConvertCollisionTo2D();
    void ConvertCollisionTo3D();

    void inspect(eng::Inspector& in) override {
        in("_in", _in);
        in("PCollisers", PCollisers);
        in("MColliders", MColliders);
    }
    static void describe(eng::TypeBuilder<CollisionConverter>& t) {
        t.op("GetAllObjects", &CollisionConverter::GetAllObjects);
        t.op("ConvertCollisionTo2D", &CollisionConverter::ConvertCollisionTo2D);
        t.op("ConvertCollisionTo3D", &CollisionConverter::ConvertCollisionTo3D);
    }
};
