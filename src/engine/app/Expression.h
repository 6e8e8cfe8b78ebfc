#pragma once
// Reads and writes the game's state by expression, for automation scripts and the test driver.
//   TARGET            object path ("Canvas/MainMenu/Play"), object name, or behaviour type name
//                     ("GameManager"); NAME#K picks the K-th match; OBJECT@Type a behaviour on an object
//   TARGET.field      a field (.sub for record members, [i] for list entries, .size for a list's length)
//   ...@Type          continues from an object value to its behaviour of that type
//   ...:text :active :visible :position :localPosition :scale :rotation :color :fill
//   Type::field       a process-wide field; pref:KEY; time; unscaledTime; timeScale; scene
#include <functional>
#include <string>

#include "engine/core/Value.h"

namespace eng {

class Engine;
class SceneObject;
class Behaviour;

class Expression {
public:
    /// Reads a stored preference for `pref:KEY` (null when the key is absent).
    using PrefReader = std::function<Value(const std::string& key)>;

    explicit Expression(Engine& e) : engine_(e) {}
    void setPrefReader(PrefReader r) { prefs_ = std::move(r); }

    /// Evaluates an expression. False with `error` set when a target or member does not exist.
    bool evaluate(const std::string& expr, Value& out, std::string& error) const;
    /// Writes a field, a process-wide field or an object property (:active, :position, ...).
    bool assign(const std::string& expr, const Value& v, std::string& error) const;
    /// Finds the object (and behaviour, for type names and OBJECT@Type) a target names.
    bool resolveTarget(const std::string& target, SceneObject*& obj, Behaviour*& behaviour, std::string& error) const;

private:
    bool evalFrom(const Value& start, const std::string& chain, Value& out, std::string& error) const;

    Engine& engine_;
    PrefReader prefs_;
};

/// A behaviour's fields as a record (what inspection lists).
ValueRecord readFields(Behaviour& b);
/// The value of a named field of a behaviour; false when it has none.
bool readField(Behaviour& b, const std::string& name, Value& out);

}  // namespace eng
