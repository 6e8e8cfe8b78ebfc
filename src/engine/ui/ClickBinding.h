#pragma once
// One on-click action of a button: a named operation called on a behaviour, or sent to every
// behaviour of an object (optionally only those of one type), with no argument, an int, a float or a
// string.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Operation.h"

namespace eng {

class Behaviour;
class SceneObject;

struct ClickBinding {
    /// Either a behaviour ...
    Handle<Behaviour> behaviour;
    /// ... or an object (with an optional behaviour type name to narrow it).
    Handle<SceneObject> target;
    std::string typeName;
    std::string operation;
    OpArg argument;

    static ClickBinding call(Behaviour& b, std::string op, OpArg arg = {});
    static ClickBinding send(SceneObject& o, std::string op, OpArg arg = {}, std::string typeName = {});

    /// Runs the action. False (with a log line) when its target is gone or has no such operation.
    bool invoke() const;
    void inspect(Inspector& in);
};

}  // namespace eng
