#include "bike/SmoothFollow.h"

#include "engine/render/PoseBlend.h"
#include "race/GameManager.h"

void SmoothFollow::onFirstFrame() {
    invoke(&SmoothFollow::SetPlayerBike, 0.1);
    if (GameManager::_instance.exists()) playerBike = GameManager::_instance->currentPlayerBike;
}

void SmoothFollow::SetPlayerBike() {
    setPlyaerBike = true;
    if (GameManager::_instance.exists()) playerBike = GameManager::_instance->currentPlayerBike;
}

void SmoothFollow::onLateFrame() {
    if (!setPlyaerBike) return;
    if (auto* bike = playerBike.get()) {
        // Where the bike is drawn, not where the last physics step left it: the view moves as evenly.
        glm::vec3 p = eng::PoseBlend::drawnPosition(*bike);
        object().setPosition({p.x, p.y + y_offSet, p.z - z_offSet});
    }
}
