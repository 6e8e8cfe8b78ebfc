#pragma once
// Field inspection: every behaviour lists its public fields through an Inspector. The same listing serves
// the state dump (read), scripts' `set` (write) and instantiate's reference remapping (rewrite handles).
#include <array>
#include <cfloat>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

class Inspector;

/// The largest magnitude a real-valued field (or a vector's component) takes when it declares no
/// range of its own: far past every world size, speed and time the engine works with, and far from
/// where float arithmetic overflows into infinities that physics and animation never come back from.
inline constexpr double kFieldLimit = 1e6;

/// The values a numeric field takes (each component, for a vector): `set` refuses anything outside
/// and the field keeps its value. Physical quantities (masses, densities, frictions, stiffnesses,
/// dampings, speed factors) are never negative: give them FieldRange{0, hi}.
struct FieldRange {
    double lo = -kFieldLimit;
    double hi = kFieldLimit;
};

/// Enumerations list their names through an ADL function: `std::span<const char* const> enumNames(MyEnum)`.
/// ENGINE_ENUM_NAMES(Type, "a", "b") writes it.
#define ENGINE_ENUM_NAMES(Type, ...)                              \
    inline const std::vector<const char*>& enumNames(Type) {      \
        static const std::vector<const char*> names{__VA_ARGS__}; \
        return names;                                             \
    }

template <class T>
concept InspectableRecord = requires(T& t, Inspector& in) {
    t.inspect(in);
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    enumNames(t);
};

/// Conversion between a field type and a Value. Specialised for the engine's handle types elsewhere.
/// `set(v, field)` takes what it can; a trait whose values can be wrong (numbers out of range, names
/// that do not exist) offers `bool set(v, field, error)` instead, which leaves the field as it was and
/// says why when it refuses.
template <class T, class = void>
struct ValueTraits;

/// Writes `v` into `field` through its trait; false with `error` when the trait refuses it.
template <class T>
bool assignField(const Value& v, T& field, std::string& error) {
    using Tr = ValueTraits<std::remove_cv_t<T>>;
    if constexpr (requires {
                      { Tr::set(v, field, error) } -> std::same_as<bool>;
                  }) {
        return Tr::set(v, field, error);
    } else {
        Tr::set(v, field);
        return true;
    }
}

class Inspector {
public:
    virtual ~Inspector() = default;
    /// Writes the field; false with `error` when the value does not fit it (the field keeps its value).
    using Assign = std::function<bool(const Value&, std::string& error)>;

    /// Lists one field: its name, its current value, and how to write it.
    template <class T>
    void operator()(const char* name, T& field);
    /// Lists a numeric field (a number or a vector) that takes only values within `range`.
    template <class T>
    void operator()(const char* name, T& field, FieldRange range);

    /// Lists a value computed on the fly (read-only), e.g. a derived property.
    void readOnly(const char* name, Value v) { visit(name, std::move(v), nullptr); }

protected:
    virtual void visit(const char* name, Value current, const Assign& assign) = 0;
};

/// Reads every field into a record.
class RecordReader final : public Inspector {
public:
    ValueRecord record;

protected:
    void visit(const char* name, Value current, const Assign&) override {
        record.emplace_back(name, std::move(current));
    }
};

/// Writes one field by name. `found`, `readOnlyField` and `error` report the outcome.
class FieldWriter final : public Inspector {
public:
    FieldWriter(std::string name, Value v) : name_(std::move(name)), value_(std::move(v)) {}
    bool found = false;
    bool readOnlyField = false;
    /// Set when the field refused the value.
    std::string error;

protected:
    void visit(const char* name, Value, const Assign& assign) override {
        if (found || name_ != name) return;
        found = true;
        if (!assign) {
            readOnlyField = true;
            return;
        }
        assign(value_, error);
    }

private:
    std::string name_;
    Value value_;
};

/// Writes every field of a record that the value names (used for nested records).
class RecordWriter final : public Inspector {
public:
    explicit RecordWriter(const ValueRecord& r) : r_(r) {}
    /// The first member that refused its value, and why.
    std::string error;

protected:
    void visit(const char* name, Value, const Assign& assign) override {
        if (!assign) return;
        for (auto& [n, v] : r_)
            if (n == name) {
                std::string why;
                if (!assign(v, why) && error.empty()) error = std::string(name) + ": " + why;
            }
    }

private:
    const ValueRecord& r_;
};

// ---- traits for plain types ----

namespace detail {
inline std::string shown(const Value& v) {
    std::string p = v.print();
    return p.size() > 48 ? p.substr(0, 48) + "..." : p;
}

inline std::string numberText(double d) {
    std::string s = std::to_string(d);  // fixed, six decimals: trim the zeros a bound never needs
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

inline std::string rangeText(FieldRange r) { return "from " + numberText(r.lo) + " to " + numberText(r.hi); }

inline bool within(double d, FieldRange r) { return d >= r.lo && d <= r.hi; }

template <class T>
bool within(const T& v, FieldRange r) {
    if constexpr (std::is_arithmetic_v<T>)
        return within(double(v), r);
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return within(double(v.x), r) && within(double(v.y), r);
    else {
        static_assert(std::is_same_v<T, glm::vec3>, "a range is for numbers and vectors");
        return within(double(v.x), r) && within(double(v.y), r) && within(double(v.z), r);
    }
}

// True when `v` is a finite number or vector with a component outside `range`.
inline bool numberOutside(const Value& v, FieldRange r) {
    double d;
    if (auto q = v.as<glm::vec3>())
        return std::isfinite(q->x) && std::isfinite(q->y) && std::isfinite(q->z) && !within(*q, r);
    return !v.as<std::string>() && v.toNumber(d) && std::isfinite(d) && !within(d, r);
}

// A number a field of the given kind takes: finite, inside the default limit, whole for whole types.
inline bool realValue(const Value& v, double& d) { return v.toNumber(d) && std::isfinite(d); }
}  // namespace detail

template <>
struct ValueTraits<bool> {
    static Value get(const bool& b) { return Value(b); }
    static bool set(const Value& v, bool& b, std::string& error) {
        double d;
        if (!detail::realValue(v, d) || (d != 0 && d != 1))
            return error = "takes true or false (1 or 0), got " + detail::shown(v), false;
        b = d != 0;
        return true;
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value get(const T& i) { return Value(int64_t(i)); }
    // A double outside the type's range has no defined conversion: it is refused, never converted.
    static bool set(const Value& v, T& i, std::string& error) {
        auto refuse = [&] {
            error = "takes a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                    std::to_string(std::numeric_limits<T>::max()) + ", got " + detail::shown(v);
            return false;
        };
        if (auto n = v.as<int64_t>()) {
            if (!std::in_range<T>(*n)) return refuse();
            i = T(*n);
            return true;
        }
        double d;
        if (!detail::realValue(v, d) || d != std::trunc(d)) return refuse();
        if (!(d >= double(std::numeric_limits<T>::min()) && d < double(std::numeric_limits<T>::max()) + 1.0))
            return refuse();
        i = T(d);
        return true;
    }
};

template <>
struct ValueTraits<float> {
    static Value get(const float& f) { return Value(f); }
    static bool set(const Value& v, float& f, std::string& error) {
        double d;
        if (!detail::realValue(v, d) || !detail::within(d, FieldRange{}))
            return error = "takes a number " + detail::rangeText(FieldRange{}) + ", got " + detail::shown(v), false;
        f = float(d);
        return true;
    }
};

template <>
struct ValueTraits<double> {
    static Value get(const double& f) { return Value(f); }
    static bool set(const Value& v, double& f, std::string& error) {
        double d;
        if (!detail::realValue(v, d) || !detail::within(d, FieldRange{}))
            return error = "takes a number " + detail::rangeText(FieldRange{}) + ", got " + detail::shown(v), false;
        f = d;
        return true;
    }
};

template <>
struct ValueTraits<std::string> {
    static Value get(const std::string& s) { return Value(s); }
    static bool set(const Value& v, std::string& s, std::string& error) {
        auto p = v.as<std::string>();
        if (!p) return error = "takes a text, got " + detail::shown(v), false;
        s = *p;
        return true;
    }
};

template <>
struct ValueTraits<glm::vec3> {
    static Value get(const glm::vec3& p) { return Value(p); }
    static bool set(const Value& v, glm::vec3& p, std::string& error) {
        auto q = v.as<glm::vec3>();
        if (!q || !detail::within(*q, FieldRange{}))
            return error = "takes a vector (x, y, z) of numbers " + detail::rangeText(FieldRange{}) + ", got " +
                           detail::shown(v),
                   false;
        p = *q;
        return true;
    }
};

template <>
struct ValueTraits<glm::vec2> {
    static Value get(const glm::vec2& p) { return Value(p); }
    static bool set(const Value& v, glm::vec2& p, std::string& error) {
        auto q = v.as<glm::vec3>();
        if (!q || !detail::within(glm::vec2(q->x, q->y), FieldRange{}))
            return error = "takes a vector (x, y) of numbers " + detail::rangeText(FieldRange{}) + ", got " +
                           detail::shown(v),
                   false;
        p = glm::vec2(q->x, q->y);
        return true;
    }
};

template <>
struct ValueTraits<Color> {
    static Value get(const Color& c) { return Value(c); }
    static bool set(const Value& v, Color& c, std::string& error) {
        auto q = v.as<Color>();
        if (!q) return error = "takes a colour (r, g, b, a), got " + detail::shown(v), false;
        c = *q;
        return true;
    }
};

template <NamedEnum T>
struct ValueTraits<T> {
    static Value get(const T& e) {
        const auto& names = enumNames(e);
        int i = int(e);
        std::string n = (i >= 0 && size_t(i) < names.size()) ? names[size_t(i)] : std::to_string(i);
        return Value(EnumValue{i, n});
    }
    static bool set(const Value& v, T& e, std::string& error) {
        const auto& names = enumNames(e);
        if (auto ev = v.as<EnumValue>()) {
            e = T(ev->value);
            return true;
        }
        if (auto s = v.as<std::string>()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (*s == names[i]) {
                    e = T(int(i));
                    return true;
                }
        }
        double d;
        if (!v.as<std::string>() && v.toNumber(d) && d >= 0 && d < double(names.size()) && d == std::trunc(d)) {
            e = T(int(d));
            return true;
        }
        std::string list;
        for (size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + std::string(names[i]);
        error = "takes one of " + list + " (or 0 to " + std::to_string(names.size() - 1) + "), got " + detail::shown(v);
        return false;
    }
};

template <InspectableRecord T>
struct ValueTraits<T> {
    static Value get(const T& r) {
        RecordReader reader;
        const_cast<T&>(r).inspect(reader);
        return Value(std::move(reader.record));
    }
    static bool set(const Value& v, T& r, std::string& error) {
        auto rec = v.as<ValueRecord>();
        if (!rec) return error = "takes a record, got " + detail::shown(v), false;
        RecordWriter w(*rec);
        r.inspect(w);
        if (!w.error.empty()) return error = w.error, false;
        return true;
    }
};

template <class T, class A>
struct ValueTraits<std::vector<T, A>> {
    static Value get(const std::vector<T, A>& list) {
        ValueList out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(ValueTraits<T>::get(e));
        return Value(std::move(out));
    }
    static bool set(const Value& v, std::vector<T, A>& list, std::string& error) {
        auto l = v.as<ValueList>();
        if (!l) return error = "takes a list, got " + detail::shown(v), false;
        // Elements are written in place; a longer list grows the field (a shorter one leaves the tail).
        if (l->size() > list.size()) list.resize(l->size());
        bool ok = true;
        for (size_t i = 0; i < l->size(); ++i) {
            T tmp = list[i];
            std::string why;
            if (!assignField((*l)[i], tmp, why)) {
                if (ok) error = "[" + std::to_string(i) + "] " + why;
                ok = false;
                continue;
            }
            list[i] = std::move(tmp);
        }
        return ok;
    }
};

template <class T, size_t N>
struct ValueTraits<std::array<T, N>> {
    static Value get(const std::array<T, N>& list) {
        ValueList out;
        for (const auto& e : list) out.push_back(ValueTraits<T>::get(e));
        return Value(std::move(out));
    }
    static bool set(const Value& v, std::array<T, N>& list, std::string& error) {
        auto l = v.as<ValueList>();
        if (!l) return error = "takes a list, got " + detail::shown(v), false;
        bool ok = true;
        for (size_t i = 0; i < l->size() && i < N; ++i) {
            std::string why;
            if (!assignField((*l)[i], list[i], why) && ok) {
                error = "[" + std::to_string(i) + "] " + why;
                ok = false;
            }
        }
        return ok;
    }
};

template <class T>
void Inspector::operator()(const char* name, T& field) {
    visit(name, ValueTraits<std::remove_cv_t<T>>::get(field),
          [&field](const Value& v, std::string& error) { return assignField(v, field, error); });
}

template <class T>
void Inspector::operator()(const char* name, T& field, FieldRange range) {
    visit(name, ValueTraits<std::remove_cv_t<T>>::get(field), [&field, range](const Value& v, std::string& error) {
        std::remove_cv_t<T> value = field;
        const bool taken = assignField(v, value, error);
        // A number of the right kind but out of range is told the field's own range, not the kind's.
        if (!taken && !detail::numberOutside(v, range)) return false;
        if (!taken || !detail::within(value, range)) {
            error = "takes " +
                    std::string(std::is_integral_v<T>     ? "a whole number "
                                : std::is_arithmetic_v<T> ? "a number "
                                                          : "a vector of numbers ") +
                    detail::rangeText(range) + ", got " + detail::shown(v);
            return false;
        }
        field = value;
        return true;
    });
}

}  // namespace eng
