#pragma once
// References between objects. A Handle never dangles: it reads as empty once its target is destroyed.
// An InstanceRef keeps its target's memory so that plain fields stay readable after destruction, while
// `exists()` (and its bool conversion) answers whether the target is still in the world.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { reset(target); }

    void reset(T* target = nullptr) {
        if (!target) {
            ptr_.reset();
            raw_ = nullptr;
            return;
        }
        ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
        raw_ = target;
    }

    /// The target, or nullptr when there is none or it was destroyed.
    T* get() const { return (raw_ && !ptr_.expired() && raw_->alive()) ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    /// The target even when destroyed, as long as something keeps its memory (for identity checks).
    std::shared_ptr<T> lock() const { return ptr_.lock(); }

private:
    std::weak_ptr<T> ptr_;
    T* raw_ = nullptr;
};

template <class T>
class InstanceRef {
public:
    InstanceRef() = default;
    InstanceRef(std::nullptr_t) {}
    InstanceRef(T* target) { reset(target); }
    InstanceRef& operator=(T* target) {
        reset(target);
        return *this;
    }
    void reset(T* target = nullptr) {
        if (!target)
            ptr_.reset();
        else
            ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
    }

    /// Whether the target is still in the world.
    bool exists() const { return ptr_ && ptr_->alive(); }
    explicit operator bool() const { return exists(); }
    /// The target, even after it was destroyed (its plain fields stay readable); nullptr if never set.
    T* get() const { return ptr_.get(); }
    T* operator->() const { return ptr_.get(); }
    const std::shared_ptr<T>& shared() const { return ptr_; }
    bool operator==(const T* o) const { return ptr_.get() == o; }

private:
    std::shared_ptr<T> ptr_;
};

}  // namespace eng
