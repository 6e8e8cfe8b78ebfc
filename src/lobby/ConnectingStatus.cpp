/*
 * Runs a slot's status text from a routine that rereads the owner's flag through a reference, and
 * turns a loading image one frame at a time. The text is fetched from its handle after each wait,
 * because it may have gone in the meantime.
 */
#include "lobby/ConnectingStatus.h"

#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

eng::Routine ConnectingStatus::run(eng::Handle<eng::Text> text, const bool& connected, const float& delayToDots,
                                   bool chime) {
    // The connection is noticed only at these checks, so a slot reads "CONNECTING\n..." right before
    // it reads "CONNECTED.".
    while (!connected) {
        for (const std::string& step : kDots) {
            co_await eng::wait(double(delayToDots));
            if (auto* t = text.get()) t->text = step;
        }
    }
    co_await eng::nextFrame();
    if (auto* t = text.get()) t->text = kConnected;
    if (chime)
        if (auto* clips = AudioClipManager::Instance()) clips->Play(AudioClipManager::MenuSounds::Loading);
    if (auto* t = text.get()) t->color = connectedColor();
}

void ConnectingStatus::spin(eng::SceneObject* loadingImage) {
    if (!loadingImage) return;
    glm::vec3 e = loadingImage->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second one step is about -8.3 degrees.
    e.z += kSpinSpeed * float(eng::engine().time().deltaTime());
    loadingImage->setLocalEulerAngles(e);
}
