#pragma once
// One wording for a JSON file that does not parse, for every reader of the game's files: where the
// fault is and what it is, without the parser's copy of the text it read (which can be the whole file).
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

/// "not valid JSON at line L, column C: syntax error while parsing ..." for a syntax error, and a short
/// phrase for the parser's other refusals (a number too large to hold).
std::string jsonErrorText(const nlohmann::json::exception& e);

}  // namespace eng
