#pragma once
// One wording for a JSON file that does not parse, for every reader of the game's files: where the
// fault is and what it is, without the parser's copy of the text it read (which can be the whole file).
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

/// "at line L, column C: syntax error while parsing ... - ..." for a parse error.
std::string jsonSyntaxError(const nlohmann::json::parse_error& e);

}  // namespace eng
