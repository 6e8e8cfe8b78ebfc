#pragma once
// Player-typed text reaches the preferences file; JSON needs valid UTF-8, so invalid bytes are replaced
// before a string is stored, and what is read back is exactly what is on disk.
#include <string>
#include <string_view>

namespace eng::utf8 {

/// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValid(std::string_view s);

/// `s` with every ill-formed sequence replaced by U+FFFD (one per maximal ill-formed subpart);
/// valid input comes back unchanged. Embedded NUL bytes are kept.
std::string sanitize(std::string_view s);

/// sanitize(s) cut to at most `maxBytes` bytes without splitting a character.
std::string truncate(std::string_view s, size_t maxBytes);

}  // namespace eng::utf8
