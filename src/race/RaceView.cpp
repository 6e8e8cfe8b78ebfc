/*
 * Answers each question from the race's current instances, and the object lookups give null when
 * there is no game manager.
 */
#include "race/RaceView.h"

#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RacePause.h"

namespace RaceView {

bool present() { return GameManager::_instance.exists(); }

bool started() { return RaceManager::_instance.exists() && RaceManager::_instance->isRaceStarted; }

bool paused() { return RacePause::paused(); }

eng::SceneObject* fireEffect() { return present() ? GameManager::_instance->fireEffect.get() : nullptr; }

eng::SceneObject* stuntButton() {
    // The presence test must come first, since the second test already reads through the instance.
    if (!present() || !GameManager::_instance->stuntBtn) return nullptr;
    return GameManager::_instance->stuntBtn->owner();
}

eng::SceneObject* resettingIndicator() { return present() ? GameManager::_instance->resettingImg.get() : nullptr; }

}  // namespace RaceView
