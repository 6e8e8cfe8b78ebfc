#pragma once
// The race's pause panel and the pads' focus frame, in the look of the result pages.
#include "engine/core/SceneObject.h"

namespace eng {
class Button;
}

namespace art {

struct PausePanelParts {
    eng::SceneObject* panel = nullptr;  // "PausePanel": a full-screen dimmer that catches every press
    eng::SceneObject* card = nullptr;  // "Card": the panel's card, which pops in as it opens
    eng::Button* resume = nullptr;  // "PauseResume"
    eng::Button* restart = nullptr;  // "PauseRestart"
    eng::Button* home = nullptr;  // "PauseHome"
};
/// The pause panel on `canvas` (inactive): "PAUSED" over resume, restart and home and the keys and
/// buttons that resume, beside a table of every race control's keys and pad buttons as bound now.
PausePanelParts buildPausePanel(eng::SceneObject& canvas);

/// "PadFocusFrame" under `parent` (inactive): a bright rounded ring that a pad's focus puts around the
/// focused button; it lets presses through.
eng::SceneObject* buildFocusFrame(eng::SceneObject& parent);

}  // namespace art
