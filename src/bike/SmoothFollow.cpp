#include "bike/SmoothFollow.h"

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
        glm::vec3 p = bike->position();
        object().setPosition({p.x, p.y + y_offSet, p.z - z_offSet});
    }
}
