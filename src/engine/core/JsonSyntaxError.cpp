#include "engine/core/JsonSyntaxError.h"

#include "engine/core/QuoteInput.h"

namespace eng {

std::string jsonSyntaxError(const nlohmann::json::parse_error& e) {
    // The parser's message: "[json.exception.parse_error.101] parse error at line L, column C: WHAT;
    // last read: 'TOKEN'; expected ...". The token is the input itself: it is left out.
    std::string what = e.what();
    const size_t at = what.find(" at line ");
    if (at == std::string::npos) return "at byte " + std::to_string(e.byte) + ": " + printableLine(what, 200);
    what = what.substr(at + 1);
    const size_t read = what.find("; last read: ");
    if (read != std::string::npos) {
        const size_t expected = what.rfind("; expected ");
        what = what.substr(0, read) + (expected != std::string::npos && expected > read ? what.substr(expected) : "");
    }
    return printableLine(what, 200);
}

}  // namespace eng
