#include "engine/prefs/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace eng::utf8 {
namespace {

// Length of the well-formed sequence starting at s[i], or 0 when it is ill-formed. `bad` receives the
// length of the maximal ill-formed subpart to replace (at least 1), following Unicode's table 3-7.
size_t sequenceAt(std::string_view s, size_t i, size_t& bad) {
    const auto b = [&](size_t k) { return uint8_t(s[i + k]); };
    const uint8_t lead = b(0);
    bad = 1;
    if (lead < 0x80) return 1;
    size_t need = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 3;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 4;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k < need; ++k) {
        if (i + k >= s.size()) return 0;
        const uint8_t c = b(k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!ok) return 0;
        bad = k + 1;  // the bytes so far form a valid prefix: they go together
    }
    return need;
}

}  // namespace

bool isValid(std::string_view s) {
    size_t i = 0, bad = 0;
    while (i < s.size()) {
        const size_t n = sequenceAt(s, i, bad);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string sanitize(std::string_view s) {
    if (isValid(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    size_t i = 0, bad = 0;
    while (i < s.size()) {
        const size_t n = sequenceAt(s, i, bad);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string truncate(std::string_view s, size_t maxBytes) {
    std::string clean = sanitize(s);
    if (clean.size() <= maxBytes) return clean;
    size_t end = maxBytes;
    while (end > 0 && (uint8_t(clean[end]) & 0xC0) == 0x80) --end;  // back to a character's first byte
    clean.resize(end);
    return clean;
}

}  // namespace eng::utf8
