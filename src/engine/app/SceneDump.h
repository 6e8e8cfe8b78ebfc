#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace eng {

class Engine;

/// A value as JSON: numbers, strings, booleans, enums by name, vectors and colours as arrays,
/// references as their path ("path@Type"), lists and records as arrays and objects.
nlohmann::json valueToJson(const Value& v);
/// The whole world as JSON: every object with its path, name, tag, activity, transforms and behaviours
/// with their fields (interface texts and colours are fields of their behaviours).
nlohmann::json dumpWorld(Engine& e);

}  // namespace eng
