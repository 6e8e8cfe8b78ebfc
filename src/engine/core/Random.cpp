/*
 * Produces all its random numbers from next(), which steps the four state words once. Real draws
 * take exactly one step; an integer draw takes none for an empty range and more than one when it
 * rejects, so adding or reordering calls shifts every later draw.
 */
#include "engine/core/Random.h"

namespace eng {

static inline uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Random::seed_(uint64_t seed) {
    // splitmix64 spreads any seed (0 included) over the four words of state.
    for (int i = 0; i < 4; i += 2) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        s_[i] = uint32_t(z);
        s_[i + 1] = uint32_t(z >> 32);
    }
}

bool Random::restore(const State& st) {
    // From all zeros, next() would return 0 forever.
    if ((st.words[0] | st.words[1] | st.words[2] | st.words[3]) == 0) return false;
    for (int i = 0; i < 4; ++i) s_[i] = st.words[i];
    return true;
}

uint32_t Random::next() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] is overwritten below; the order of these updates is part of the sequence.
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int.
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    // Lemire's multiply-shift with rejection: unbiased and never reaches b.
    uint64_t m = uint64_t(next()) * span;
    uint32_t low = uint32_t(m);
    if (low < span) {
        const uint32_t s32 = uint32_t(span);
        // This is 2^32 mod span, always below span, so the division is skipped when low >= span.
        // For range(3, 10) span is 7 and threshold 4; a draw of 2^31 gives m >> 32 = 3, hence 6.
        const uint32_t threshold = uint32_t(0u - s32) % s32;
        while (low < threshold) {
            m = uint64_t(next()) * span;
            low = uint32_t(m);
        }
    }
    return int(int64_t(a) + int64_t(m >> 32));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return float(next() >> 8) / float((1u << 24) - 1);
}

float Random::range(float a, float b) {
    float u = value();
    // a + (b - a) can round away from b, so the top draw returns b itself.
    if (u >= 1.0f) return b;
    return a + (b - a) * u;
}

}  // namespace eng
