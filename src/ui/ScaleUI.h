#pragma once
#include "ui/PopInRow.h"

/// The pop-in of ScaleObjs in unscaled time, so it also plays while the game's time scale is 0.
/// Hiding the object leaves the entries as they are; the next entrance first finishes a cut-short one.
class ScaleUI : public PopInRow {
    ENGINE_BEHAVIOUR(ScaleUI)
public:
    void onActivate() override;
};
