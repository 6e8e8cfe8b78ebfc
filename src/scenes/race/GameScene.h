#pragma once

namespace scenes {
/// Builds the race scene "GameScene": levels, the ten player bikes, the computer riders' templates,
/// the start stand, cameras, the interface and the controls template. Broken data files stop the
/// build with one message naming the file and the field.
void buildGameScene();
/// Registers the templates the race loads by path ("UICamera(Controls)").
void registerRaceTemplates();
}  // namespace scenes
