#pragma once
#include <cstdint>

namespace eng {

/// The engine's random generator (xoshiro128**, seeded by splitmix64): the same seed gives the same
/// draws on every platform, which headless runs and tests rely on.
class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void reseed(uint64_t seed) { seed_(seed); }
    uint32_t next();
    /// An integer in [a, b); never reaches b. Returns a when b <= a.
    int range(int a, int b);
    /// A real in [a, b]; either bound may come out.
    float range(float a, float b);
    /// A real in [0, 1].
    float value();

    /// The whole generator state: a run that restores it draws exactly what the saved run drew next
    /// (input replays start their race from the state the recorded race started from).
    struct State {
        uint32_t words[4];
    };
    State state() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
    /// False (and nothing changes) for the all-zero state, which xoshiro never leaves.
    bool restore(const State& st);

private:
    void seed_(uint64_t seed);
    uint32_t s_[4];
};

}  // namespace eng
