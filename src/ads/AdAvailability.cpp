#include "ads/AdAvailability.h"

#include "engine/ads/AdService.h"

#include "lobby/Multiplayerpage.h"
#include "race/GameManager.h"

namespace ads {

std::string busyMoment() {
    // The lobby page stays open from the first connection until the race scene replaces it.
    if (Multiplayerpage::_instance.exists() && Multiplayerpage::_instance->isActiveAndEnabled())
        return "the lobby connects";
    if (GameManager::_instance.exists()) {
        const double t = GameManager::_instance->countdownTime();
        if (t >= 0 && t < GameManager::kCountdownLength) return "the countdown runs";
    }
    return "";
}

bool videosOffered() {
    const eng::AdService* service = eng::AdService::current();
    return service && service->offersRewarded();
}

}  // namespace ads
