#pragma once
// Per-class facts the engine needs at run time: the name, the operations reachable by name
// (buttons, animation events, timed calls, scripts) and the process-wide fields for inspection.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cfloat>
#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/core/NumberText.h"
#include "engine/core/Operation.h"

namespace eng {

class Behaviour;

class TypeInfo {
public:
    using OpFn = std::function<void(Behaviour&, const OpArg&)>;
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const OpFn* findOp(const std::string& op) const {
        auto it = ops_.find(op);
        return it == ops_.end() ? nullptr : &it->second;
    }
    /// Lists the class's process-wide fields (`Type::field` in scripts); empty when it has none.
    void inspectStatics(Inspector& in) const {
        if (statics_) statics_(in);
    }
    bool hasStatics() const { return bool(statics_); }
    /// The name the member operation `fn` was registered under (TypeBuilder::op), or empty.
    template <class Fn>
    const std::string& nameOf(Fn fn) const {
        static const std::string none;
        for (const auto& [same, name] : members_)
            if (same(typeid(Fn), &fn)) return name;
        return none;
    }

private:
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    std::map<std::string, OpFn> ops_;
    // Each registered member with its name, for the reverse lookup: whether a member pointer of the
    // given type (passed type-erased) is that member.
    std::vector<std::pair<std::function<bool(const std::type_info&, const void*)>, std::string>> members_;
    std::function<void(Inspector&)> statics_;
};

/// Global name → type lookup, filled as types are first used (or ensured).
class TypeRegistry {
public:
    static const TypeInfo* find(const std::string& name);
    static void add(const TypeInfo* info);
};

namespace detail {
// An argument that does not fit the operation's type reads as 0, as an absent one does; a float
// beyond int's range is never converted (that conversion is undefined).
inline int opArgInt(const OpArg& a) {
    if (auto i = std::get_if<int>(&a)) return *i;
    if (auto f = std::get_if<float>(&a)) return *f > -2147483648.0f && *f < 2147483648.0f ? int(*f) : 0;
    if (auto s = std::get_if<std::string>(&a)) {
        int64_t v = 0;
        std::string ignored;
        return readWhole(*s, INT32_MIN, INT32_MAX, v, ignored) ? int(v) : 0;
    }
    return 0;
}
inline float opArgFloat(const OpArg& a) {
    if (auto i = std::get_if<int>(&a)) return float(*i);
    if (auto f = std::get_if<float>(&a)) return *f;
    if (auto s = std::get_if<std::string>(&a)) {
        double v = 0;
        std::string ignored;
        return readReal(*s, -FLT_MAX, FLT_MAX, v, ignored) ? float(v) : 0.0f;
    }
    return 0;
}
inline std::string opArgString(const OpArg& a) {
    if (auto s = std::get_if<std::string>(&a)) return *s;
    if (auto i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// Registers a member operation taking nothing, an int, a float or a string.
    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)()) {
        info_.ops_[name] = [fn](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*fn)(); };
        remember(name, fn);
        return *this;
    }
    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)(int)) {
        info_.ops_[name] = [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(detail::opArgInt(a)); };
        remember(name, fn);
        return *this;
    }
    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)(float)) {
        info_.ops_[name] = [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(detail::opArgFloat(a)); };
        remember(name, fn);
        return *this;
    }
    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)(const std::string&)) {
        info_.ops_[name] = [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(detail::opArgString(a)); };
        remember(name, fn);
        return *this;
    }
    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)(std::string)) {
        info_.ops_[name] = [fn](Behaviour& b, const OpArg& a) { (static_cast<T&>(b).*fn)(detail::opArgString(a)); };
        remember(name, fn);
        return *this;
    }
    /// Registers the class's process-wide fields: `t.statics([](Inspector& in){ in("_instance", _instance); })`.
    TypeBuilder& statics(std::function<void(Inspector&)> fn) {
        info_.statics_ = std::move(fn);
        return *this;
    }

private:
    template <class Fn>
    void remember(const std::string& name, Fn fn) {
        info_.members_.emplace_back(
            [fn](const std::type_info& t, const void* other) {
                return t == typeid(Fn) && *static_cast<const Fn*>(other) == fn;
            },
            name);
    }
    TypeInfo& info_;
};

template <class T>
concept DescribesType = requires(TypeBuilder<T>& b) {
    T::describe(b);
};

/// The type facts of T, built on first use and entered in the registry.
template <class T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo* info = [] {
        auto* ti = new TypeInfo(T::kTypeName);  // lives for the process, like the class itself
        if constexpr (DescribesType<T>) {
            TypeBuilder<T> b(*ti);
            T::describe(b);
        }
        TypeRegistry::add(ti);
        return ti;
    }();
    return *info;
}

/// Registers a type's name without an instance (for classes used only through process-wide fields).
template <class T>
void ensureType() {
    (void)typeInfoOf<T>();
}

}  // namespace eng
