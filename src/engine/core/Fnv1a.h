#pragma once
// FNV-1a, 64 bits: a fast hash over raw bytes, the same on every run and platform. Serves the
// determinism checks (pose hashes) and the checksums that tell a damaged data file from a good one.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace eng {

struct Fnv1a {
    uint64_t value = 1469598103934665603ull;

    void add(std::string_view bytes) {
        for (const char c : bytes) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    /// The float's own bytes: equal floats give equal hashes (and -0 differs from 0).
    void add(float f) {
        char b[sizeof f];
        std::memcpy(b, &f, sizeof f);
        add(std::string_view(b, sizeof b));
    }
};

}  // namespace eng
