#pragma once
// Messages that repeat what a user or a file gave: quoted, cut to a short prefix, with control bytes
// and bytes that are not UTF-8 escaped, so that a huge or binary input cannot flood or drive a terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// 'text' in single quotes, at most `maxBytes` of it (then "..." and the full length in bytes);
/// control characters, DEL and ill-formed UTF-8 appear as \xNN, quotes and backslashes as \' and \\.
std::string quoteInput(std::string_view text, size_t maxBytes = 48);

/// The same escaping without quotes, for a whole message line: at most `maxBytes` of it.
std::string printableLine(std::string_view text, size_t maxBytes = 400);

}  // namespace eng
