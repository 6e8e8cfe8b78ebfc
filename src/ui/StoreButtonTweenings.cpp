/*
 * Starts an endless pulse on one randomly drawn button and ends it on hiding, with the drawn index
 * kept in a field as the link between the two.
 */
#include "ui/StoreButtonTweenings.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void StoreButtonTweenings::onActivate() {
    if (buttons.empty()) return;
    randomNum = eng::engine().random().range(0, int(buttons.size()));
    if (auto* b = buttons[size_t(randomNum)].get())
        eng::Tweens::scaleTo(*b, {1.1f, 1.1f, 1}, 0.35,
                             {.ease = eng::Ease::OutSine, .loop = eng::TweenLoop::PingPong, .axes = eng::Axis::XY});
}

void StoreButtonTweenings::onDeactivate() {
    // The index is checked again because the list may have changed since the draw.
    if (randomNum < 0 || size_t(randomNum) >= buttons.size()) return;
    if (auto* b = buttons[size_t(randomNum)].get()) {
        // Stopped before the reset, or the pulse could write its own scale over it.
        eng::Tweens::stopAll(*b);
        b->setLocalScale({1, 1, 1});
    }
}
