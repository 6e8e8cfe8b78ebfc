#include "engine/core/JsonErrorText.h"

#include "engine/core/QuoteInput.h"

namespace eng {

std::string jsonErrorText(const nlohmann::json::exception& e) {
    // A number beyond a double's range: the parser's message repeats all its digits.
    constexpr int kNumberOverflow = 406;
    if (e.id == kNumberOverflow) return "not valid JSON: a number is too large to hold";
    // The parser's message: "[json.exception.parse_error.101] parse error at line L, column C: WHAT;
    // last read: 'TOKEN'; expected ...". The token is the input itself: it is left out.
    std::string what = e.what();
    const size_t at = what.find(" at line ");
    if (!dynamic_cast<const nlohmann::json::parse_error*>(&e) || at == std::string::npos)
        return "not valid JSON: " + printableLine(what, 200);
    what = what.substr(at + 1);
    const size_t read = what.find("; last read: ");
    if (read != std::string::npos) {
        const size_t expected = what.rfind("; expected ");
        what = what.substr(0, read) + (expected != std::string::npos && expected > read ? what.substr(expected) : "");
    }
    return "not valid JSON " + printableLine(what, 200);
}

}  // namespace eng
