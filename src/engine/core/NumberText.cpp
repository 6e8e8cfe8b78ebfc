/*
 * Reads numbers strictly with std::from_chars and words each refusal. Both readers parse first,
 * then test syntax before range, so the message names the first thing wrong with the text. The
 * caller's `out` is written only on success, and `error` only on refusal.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cfloat>
#include <cmath>

#include "engine/core/QuoteInput.h"

namespace eng {

namespace {
std::string range(double lo, double hi) {
    auto show = [](double d) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, d);
        return std::string(buf, r.ptr);
    };
    return "(" + show(lo) + " to " + show(hi) + ")";
}
}  // namespace

bool looksNumeric(std::string_view t) {
    if (t.empty()) return false;
    // One sign is dropped before the test, so "-5", "+.5" and "5abc" count as numeric while "-"
    // and "." do not.
    std::string_view body = t.front() == '-' || t.front() == '+' ? t.substr(1) : t;
    if (body == "nan" || body == "inf" || body == "infinity") return true;
    if (body.empty()) return false;
    char c = body.front();
    return (c >= '0' && c <= '9') || (c == '.' && body.size() > 1 && body[1] >= '0' && body[1] <= '9');
}

bool readReal(std::string_view text, double lo, double hi, double& out, std::string& error) {
    double d = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
    const bool whole = r.ptr == text.data() + text.size();
    if (text.empty() || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) || !whole)
        return error = quoteInput(text) + " is not a number", false;
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on a range error: tell overflow from underflow by the exponent.
        const size_t e = text.find_first_of("eE");
        // "1e-400" has a minus after its e and is called too close to zero; "1e400" is called out
        // of range.
        const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        return error = quoteInput(text) +
                       (tiny ? " is too close to zero to hold (write 0)" : " is out of range " + range(lo, hi)),
               false;
    }
    // from_chars accepts "nan" and "inf", and a NaN would pass the bounds test below because both
    // comparisons come out false.
    if (!std::isfinite(d)) return error = quoteInput(text) + " is not a finite number", false;
    if (d != 0 && std::fabs(d) < DBL_MIN)
        return error = quoteInput(text) + " is too close to zero to hold (write 0)", false;
    if (d < lo || d > hi) return error = quoteInput(text) + " is out of range " + range(lo, hi), false;
    out = d;
    return true;
}

bool readWhole(std::string_view text, int64_t lo, int64_t hi, int64_t& out, std::string& error) {
    int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    const bool whole = r.ptr == text.data() + text.size();
    auto bounds = [&] { return "(" + std::to_string(lo) + " to " + std::to_string(hi) + ")"; };
    // On overflow from_chars still consumes all the digits, so twenty nines are out of range,
    // while the same digits followed by "x" are not a whole number.
    if (r.ec == std::errc::result_out_of_range && whole)
        return error = quoteInput(text) + " is out of range " + bounds(), false;
    if (text.empty() || r.ec != std::errc() || !whole)
        return error = quoteInput(text) + " is not a whole number", false;
    if (v < lo || v > hi) return error = quoteInput(text) + " is out of range " + bounds(), false;
    out = v;
    return true;
}

}  // namespace eng
