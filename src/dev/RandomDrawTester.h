#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

/// Development aid: draws from the engine's random generator on request so scripts can check the
/// bounds of integer draws [low, high) and real draws [low, high].
class RandomDrawTester : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RandomDrawTester)
public:
    int low = 0;
    int high = 3;
    int draws = 1000;
    int minSeen = 0;
    int maxSeen = 0;
    float minReal = 0;
    float maxReal = 0;
    std::vector<int> counts;

    /// Draws `draws` integers and reals and records the extremes and the count of each integer.
    void Draw();
    static void describe(eng::TypeBuilder<RandomDrawTester>& t) { t.op("Draw", &RandomDrawTester::Draw); }
    void inspect(eng::Inspector& in) override {
        in("low", low);
        in("high", high);
        in("draws", draws);
        in("minSeen", minSeen);
        in("maxSeen", maxSeen);
        in("minReal", minReal);
        in("maxReal", maxReal);
        in("counts", counts);
    }
};
