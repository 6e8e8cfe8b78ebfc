#pragma once
// Field inspection: every behaviour lists its public fields through an Inspector. The same listing serves
// the state dump (read), scripts' `set` (write) and instantiate's reference remapping (rewrite handles).
#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

class Inspector;

/// Enumerations list their names through an ADL function: `std::span<const char* const> enumNames(MyEnum)`.
/// ENGINE_ENUM_NAMES(Type, "a", "b") writes it.
#define ENGINE_ENUM_NAMES(Type, ...)                                                                \
    inline const std::vector<const char*>& enumNames(Type) {                                       \
        static const std::vector<const char*> names{__VA_ARGS__};                                  \
        return names;                                                                              \
    }

template <class T>
concept InspectableRecord = requires(T& t, Inspector& in) { t.inspect(in); };

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) { enumNames(t); };

/// Conversion between a field type and a Value. Specialised for the engine's handle types elsewhere.
template <class T, class = void>
struct ValueTraits;

class Inspector {
public:
    virtual ~Inspector() = default;
    using Assign = std::function<void(const Value&)>;

    /// Lists one field: its name, its current value, and how to write it.
    template <class T>
    void operator()(const char* name, T& field);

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

/// Writes one field by name. `found` and `error` report the outcome.
class FieldWriter final : public Inspector {
public:
    FieldWriter(std::string name, Value v) : name_(std::move(name)), value_(std::move(v)) {}
    bool found = false;
    bool readOnlyField = false;

protected:
    void visit(const char* name, Value, const Assign& assign) override {
        if (found || name_ != name) return;
        found = true;
        if (!assign) {
            readOnlyField = true;
            return;
        }
        assign(value_);
    }

private:
    std::string name_;
    Value value_;
};

/// Writes every field of a record that the value names (used for nested records).
class RecordWriter final : public Inspector {
public:
    explicit RecordWriter(const ValueRecord& r) : r_(r) {}

protected:
    void visit(const char* name, Value, const Assign& assign) override {
        if (!assign) return;
        for (auto& [n, v] : r_)
            if (n == name) assign(v);
    }

private:
    const ValueRecord& r_;
};

// ---- traits for plain types ----

template <>
struct ValueTraits<bool> {
    static Value get(const bool& b) { return Value(b); }
    static void set(const Value& v, bool& b) {
        double d;
        if (v.toNumber(d)) b = d != 0;
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Value get(const T& i) { return Value(int64_t(i)); }
    static void set(const Value& v, T& i) {
        double d;
        if (v.toNumber(d)) i = T(d);
    }
};

template <>
struct ValueTraits<float> {
    static Value get(const float& f) { return Value(f); }
    static void set(const Value& v, float& f) {
        double d;
        if (v.toNumber(d)) f = float(d);
    }
};

template <>
struct ValueTraits<double> {
    static Value get(const double& f) { return Value(f); }
    static void set(const Value& v, double& f) {
        double d;
        if (v.toNumber(d)) f = d;
    }
};

template <>
struct ValueTraits<std::string> {
    static Value get(const std::string& s) { return Value(s); }
    static void set(const Value& v, std::string& s) {
        if (auto p = v.as<std::string>()) s = *p;
    }
};

template <>
struct ValueTraits<glm::vec3> {
    static Value get(const glm::vec3& p) { return Value(p); }
    static void set(const Value& v, glm::vec3& p) {
        if (auto q = v.as<glm::vec3>()) p = *q;
    }
};

template <>
struct ValueTraits<glm::vec2> {
    static Value get(const glm::vec2& p) { return Value(p); }
    static void set(const Value& v, glm::vec2& p) {
        if (auto q = v.as<glm::vec3>()) p = glm::vec2(q->x, q->y);
    }
};

template <>
struct ValueTraits<Color> {
    static Value get(const Color& c) { return Value(c); }
    static void set(const Value& v, Color& c) {
        if (auto q = v.as<Color>()) c = *q;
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
    static void set(const Value& v, T& e) {
        const auto& names = enumNames(e);
        if (auto ev = v.as<EnumValue>()) {
            e = T(ev->value);
            return;
        }
        if (auto s = v.as<std::string>()) {
            for (size_t i = 0; i < names.size(); ++i)
                if (*s == names[i]) e = T(int(i));
            return;
        }
        double d;
        if (v.toNumber(d) && d >= 0 && size_t(d) < names.size()) e = T(int(d));
    }
};

template <InspectableRecord T>
struct ValueTraits<T> {
    static Value get(const T& r) {
        RecordReader reader;
        const_cast<T&>(r).inspect(reader);
        return Value(std::move(reader.record));
    }
    static void set(const Value& v, T& r) {
        if (auto rec = v.as<ValueRecord>()) {
            RecordWriter w(*rec);
            r.inspect(w);
        }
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
    static void set(const Value& v, std::vector<T, A>& list) {
        auto l = v.as<ValueList>();
        if (!l) return;
        // Elements are written in place; a longer list grows the field (a shorter one leaves the tail).
        if (l->size() > list.size()) list.resize(l->size());
        for (size_t i = 0; i < l->size(); ++i) {
            T tmp = list[i];
            ValueTraits<T>::set((*l)[i], tmp);
            list[i] = std::move(tmp);
        }
    }
};

template <class T, size_t N>
struct ValueTraits<std::array<T, N>> {
    static Value get(const std::array<T, N>& list) {
        ValueList out;
        for (const auto& e : list) out.push_back(ValueTraits<T>::get(e));
        return Value(std::move(out));
    }
    static void set(const Value& v, std::array<T, N>& list) {
        auto l = v.as<ValueList>();
        if (!l) return;
        for (size_t i = 0; i < l->size() && i < N; ++i) ValueTraits<T>::set((*l)[i], list[i]);
    }
};

template <class T>
void Inspector::operator()(const char* name, T& field) {
    visit(name, ValueTraits<std::remove_cv_t<T>>::get(field), [&field](const Value& v) {
        ValueTraits<std::remove_cv_t<T>>::set(v, field);
    });
}

}  // namespace eng
