/*
 * Records the object's world position and local scale on the first call, so each later call
 * multiplies those rather than its own previous result.
 */
#include "menu/adjustToScreen.h"

#include "menu/UIResolutionSet.h"

void adjustToScreen::apply() {
    auto& o = object();
    if (!recorded_) {
        designPosition_ = o.position();
        designScale_ = o.localScale();
        recorded_ = true;
    }
    const float m = UIResolutionSet::Multiplier;
    o.setPosition({designPosition_.x * m, designPosition_.y, designPosition_.z});
    glm::vec3 s = designScale_;
    if (ShouldScale)
        s.x *= m;
    else if (scalexy)
        s.x *= m, s.y *= m;
    o.setLocalScale(s);
}
