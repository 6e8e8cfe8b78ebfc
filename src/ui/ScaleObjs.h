#pragma once
#include "ui/PopInRow.h"

/// A row of objects that pops in one after the other each time its object is activated, in game time.
/// Hiding the object puts every entry back at full size.
class ScaleObjs : public PopInRow {
    ENGINE_BEHAVIOUR(ScaleObjs)
public:
    void onActivate() override;
    void onDeactivate() override;
};
