/*
 * Builds and runs button actions. invoke() tries the behaviour handle first, then the target
 * object, either through the behaviour named by typeName or, when that is empty, as a message to
 * the object. Failures are logged and returned as false rather than thrown, so the remaining
 * bindings of a click still run.
 */
#include "engine/ui/ClickBinding.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

ClickBinding ClickBinding::call(Behaviour& b, std::string op, OpArg arg) {
    ClickBinding c;
    c.behaviour.reset(&b);
    c.operation = std::move(op);
    c.argument = std::move(arg);
    return c;
}

ClickBinding ClickBinding::send(SceneObject& o, std::string op, OpArg arg, std::string typeName) {
    ClickBinding c;
    c.target.reset(&o);
    c.typeName = std::move(typeName);
    c.operation = std::move(op);
    c.argument = std::move(arg);
    return c;
}

bool ClickBinding::invoke() const {
    // A handle that no longer resolves falls through to the target. A binding made by call() has
    // no target, so it ends in the "is gone" warning.
    if (Behaviour* b = behaviour.get()) {
        if (b->call(operation, argument)) return true;
        log().warn("button: {} has no operation '{}'", b->typeName(), operation);
        return false;
    }
    SceneObject* o = target.get();
    if (!o) {
        log().warn("button: the target of '{}' is gone", operation);
        return false;
    }
    if (!typeName.empty()) {
        Behaviour* t = o->getByTypeName(typeName);
        if (t && t->call(operation, argument)) return true;
        log().warn("button: {} on '{}' has no operation '{}'", typeName, o->path(), operation);
        return false;
    }
    if (o->sendMessage(operation, argument)) return true;
    log().warn("button: nothing on '{}' has an operation '{}'", o->path(), operation);
    return false;
}

void ClickBinding::inspect(Inspector& in) {
    in("behaviour", behaviour);
    in("target", target);
    in("typeName", typeName);
    in("operation", operation);
    in.readOnly("argument", Value(describeOpArg(argument)));
}

}  // namespace eng
