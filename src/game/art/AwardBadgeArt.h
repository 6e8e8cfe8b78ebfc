#pragma once
// The badge that tells of an award just earned: a dark pill with a gold rim, the award's icon on its
// left and its name in gold. Built inactive, anchored at the canvas's top right.
#include "engine/core/SceneObject.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace art {

struct AwardBadgeParts {
    eng::SceneObject* panel = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* name = nullptr;
};
AwardBadgeParts buildAwardBadge(eng::SceneObject& canvas);

}  // namespace art
