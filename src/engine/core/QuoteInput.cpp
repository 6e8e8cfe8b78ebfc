/*
 * Walks the text once, copying printable ASCII and well-formed UTF-8 and writing other bytes as
 * escapes. The public functions share this walk and differ in the quotes and their escaping; each
 * compares the bytes consumed with the full length to decide whether to add the cut mark.
 */
#include "engine/core/QuoteInput.h"

#include <cstdio>

namespace eng {

namespace {
// Length of the well-formed UTF-8 sequence at s[i] (2 to 4 bytes), or 0.
size_t utf8Sequence(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or leads of
    // overlong two-byte forms.
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, surrogates or code points above U+10FFFF.
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;
    if (c == 0xED && b(i + 1) > 0x9F) return 0;
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;
    if (c == 0xF4 && b(i + 1) > 0x8F) return 0;
    // C1 controls (U+0080 to U+009F) steer terminals as the ASCII ones do.
    if (c == 0xC2 && b(i + 1) < 0xA0) return 0;
    return n;
}

// The limit counts input bytes; the output may be four times as long. With a limit of 48, a
// three-byte character starting at index 47 is left out and `used` ends at 47.
std::string escaped(std::string_view s, size_t maxBytes, bool quotes, size_t& used) {
    std::string out;
    size_t i = 0;
    while (i < s.size() && i < maxBytes) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            if (size_t n = utf8Sequence(s, i)) {
                if (i + n > maxBytes) break;  // a cut never splits a character
                out.append(s.substr(i, n));
                i += n;
                continue;
            }
        }
        // Bytes of 0x80 and up get here only when no accepted sequence starts at them. One byte is
        // escaped and the next is tested afresh, so a stray 0xE9 before "A" leaves the "A"
        // readable.
        if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(c));
            out += buf;
        } else if (quotes && (c == '\'' || c == '\\')) {
            out += '\\';
            out += char(c);
        } else {
            out += char(c);
        }
        ++i;
    }
    used = i;
    return out;
}
}  // namespace

std::string quoteInput(std::string_view text, size_t maxBytes) {
    size_t used = 0;
    std::string out = "'" + escaped(text, maxBytes, true, used) + "'";
    if (used < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string printableLine(std::string_view text, size_t maxBytes) {
    size_t used = 0;
    std::string out = escaped(text, maxBytes, false, used);
    if (used < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace eng
