#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

/// Makes every drawable below this object sort by this object's depth, so the parts of one figure
/// (a bike and its rider) stay together and keep their `order` whatever the camera's tilt.
class SortGroup : public Behaviour {
    ENGINE_BEHAVIOUR(SortGroup)
};

}  // namespace eng
