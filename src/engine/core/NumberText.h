#pragma once
// The one reader of numbers that arrive as text from outside the program (automation scripts, the
// command line, operation arguments): plain decimal only, finite, inside the caller's range. Nothing
// here throws; a refusal says why in words that read well after the number's own name.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

/// A real number in [lo, hi]. Refuses text that is not a number, "nan" and "inf", values beyond a
/// double's range and values so close to zero that they cannot be held exactly (write 0 instead).
bool readReal(std::string_view text, double lo, double hi, double& out, std::string& error);

/// A whole number in [lo, hi], written without a fraction or an exponent.
bool readWhole(std::string_view text, int64_t lo, int64_t hi, int64_t& out, std::string& error);

/// True when `text` is meant as a number (starts like one, or is nan or inf) even if it is not a
/// valid one; such text is never taken for a name.
bool looksNumeric(std::string_view text);

}  // namespace eng
