#pragma once
namespace eng {
class SceneObject;
}

/// What a bike reads of the race it rides in. The bike's code sees the race only through these few
/// questions, never through the race's managers, so the race may include the bike and not the other
/// way round. Every answer is read at the moment it is asked; nothing here changes the race.
namespace RaceView {
/// The race scene's controller exists: the bike rides in a race scene.
bool present();
/// The countdown is over and the bikes are released.
bool started();
/// The race is paused.
bool paused();
/// The crash flame a wreck copies; null without one.
eng::SceneObject* fireEffect();
/// The player's stunt button (shown while the bike is in the air); null without one.
eng::SceneObject* stuntButton();
/// The indicator shown while a wrecked bike is being put back on the track; null without one.
eng::SceneObject* resettingIndicator();
}  // namespace RaceView
