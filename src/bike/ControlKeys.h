#pragma once
#include <set>
#include <string>

#include "engine/core/Behaviour.h"

/// On the on-screen controls (the children of its object): a held desktop key is one more finger on
/// its button (DirtBikeController::keyButtons), and so is a held pad binding (PadControls), so the
/// button shows the same press feedback a touch gives: the pedals grow, the lean buttons are pushed
/// in, and a keyboard or pad player sees what the game heard. The bike reads the keys and pads
/// itself; this only shows them.
class ControlKeys : public eng::Behaviour {
    ENGINE_BEHAVIOUR(ControlKeys)
public:
    void onFrame() override;
    /// The buttons forget their holders when hidden; so does this.
    void onDeactivate() override { pressed_.clear(); }

private:
    std::set<std::string> pressed_;  // buttons a key holds now
};
