#pragma once
// Run-time state that a copied component must not share with its original (Box2D pointers, caches):
// a copy starts from the default value, so instantiate builds its own Box2D objects.
namespace eng {

template <class T>
struct FreshOnCopy {
    T value{};
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

}  // namespace eng
