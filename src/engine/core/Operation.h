#pragma once
#include <string>
#include <variant>

namespace eng {

/// The argument of a named operation: none, an int, a float or a string (what buttons, animation
/// events, timed calls and scripts pass).
using OpArg = std::variant<std::monostate, int, float, std::string>;

std::string describeOpArg(const OpArg& a);

}  // namespace eng
