#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

/// Which property of an object a screen adjustment changes.
enum class TransformProperty { POSITION = 0, ROTATION = 1, SCALE = 2 };
ENGINE_ENUM_NAMES(TransformProperty, "POSITION", "ROTATION", "SCALE")

/// Which components of that property it changes.
enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, XZ = 5, XYZ = 6 };
ENGINE_ENUM_NAMES(Direction, "X", "Y", "Z", "XY", "YZ", "XZ", "XYZ")

/// One screen adjustment: an object, its property, the components and the weight w (0 scales by the
/// aspect multiplier M, 1 by M - 1).
struct ObjectCustom {
    eng::Handle<eng::SceneObject> MainObject;
    TransformProperty transformPropery = TransformProperty::POSITION;
    Direction direction = Direction::X;
    float Multiply = 0;

    void inspect(eng::Inspector& in) {
        in("MainObject", MainObject);
        in("transformPropery", transformPropery);
        in("direction", direction);
        in("Multiply", Multiply);
    }
};
