#pragma once

namespace scenes {

/// The level editor ("editor"): the track view with its camera and the side panel.
void buildEditorScene();

}  // namespace scenes
