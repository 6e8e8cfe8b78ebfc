#pragma once
// The first behaviour of a type on an object, searched for once and then kept: code that asks every
// frame for the same object's behaviour would otherwise test every behaviour of it by a cast.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace eng {

template <class T>
class FoundBehaviour {
public:
    /// The first live T on `o` (nullptr for none or no object). Behaviours are only ever appended,
    /// so the first live one stays the first while it lives; another object is searched afresh.
    T* on(SceneObject* o) {
        if (!o) return nullptr;
        if (object_.get() == o)
            if (T* t = found_.get()) return t;
        object_.reset(o);
        found_.reset(o->get<T>());
        return found_.get();
    }

private:
    Handle<SceneObject> object_;
    Handle<T> found_;
};

}  // namespace eng
