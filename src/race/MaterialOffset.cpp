#include "race/MaterialOffset.h"

#include <cmath>

#include "engine/core/Engine.h"

void MaterialOffset::onFrame() {
    auto* r = rampRenderer.get();
    if (!r) return;
    // The offset follows the clock itself (not a sum of frame steps), so it never drifts; only its
    // fraction shows, and wrapping it in double precision keeps it exact over long sessions.
    const double offset = eng::engine().time().time() * double(scrollSpeed);
    r->textureOffset = {float(offset - std::floor(offset)), 0.0f};
}
