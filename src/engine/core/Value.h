#pragma once
// A dynamic value: what inspection reads from a field and what scripts write into one.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class SceneObject;
class Behaviour;

struct EnumValue {
    int value = 0;
    std::string name;
};

/// A reference to a scene object or a behaviour. It holds its target strongly while the value lives, so
/// a destroyed behaviour's fields stay readable; `exists` says whether the target is still in the world.
struct RefValue {
    std::shared_ptr<SceneObject> object;
    std::shared_ptr<Behaviour> behaviour;  // set when the field refers to a behaviour
    bool exists() const;
};

struct Value;
using ValueList = std::vector<Value>;
using ValueRecord = std::vector<std::pair<std::string, Value>>;

struct Value {
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, EnumValue, glm::vec3, Color,
                                 RefValue, ValueList, ValueRecord>;
    Storage v;
    bool isFloat32 = false;  // printed in float's shortest form when true

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int i) : v(int64_t(i)) {}
    Value(int64_t i) : v(i) {}
    Value(float f) : v(double(f)), isFloat32(true) {}
    Value(double d) : v(d) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(EnumValue e) : v(std::move(e)) {}
    Value(glm::vec3 p) : v(p) {}
    Value(glm::vec2 p) : v(glm::vec3(p, 0.0f)) {}
    Value(Color c) : v(c) {}
    Value(RefValue r) : v(std::move(r)) {}
    Value(ValueList l) : v(std::move(l)) {}
    Value(ValueRecord r) : v(std::move(r)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v);
    }
    template <class T>
    const T* as() const {
        return std::get_if<T>(&v);
    }

    /// Numeric view of bools, ints, floats and enums; false when the value has no number.
    bool toNumber(double& out) const;
    /// The value as scripts print it: ints in decimal, floats shortest round-trip, strings JSON-quoted,
    /// vectors (x, y, z), colours (r, g, b, a) bytes, lists [a, b], references by path.
    std::string print() const;
    /// Member of a record by name, or nullptr.
    const Value* member(const std::string& name) const;
};

/// Shortest text that reads back to exactly the same float (or double).
std::string formatFloat(float f);
std::string formatDouble(double d);
/// JSON string literal with escapes.
std::string quoteString(const std::string& s);

/// Parses a script literal into a value: numbers, true/false, null, names, (x, y, z), (r, g, b, a).
/// False with `error` set for text meant as a number that is not a valid one, a vector part beyond a
/// float's range or a colour part that is not a byte.
bool parseValueLiteral(const std::string& text, Value& out, std::string& error);

/// Compares two values for the script operators; numbers by value, strings and names textually.
/// Returns false with `error` set when the two cannot be compared.
bool compareValues(const Value& a, const std::string& op, const Value& b, double tolerance, bool& result,
                   std::string& error);

}  // namespace eng
