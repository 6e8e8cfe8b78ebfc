/*
 * Ties the pop-in to activation; hiding settles tweens before forcing full scale.
 */
#include "ui/ScaleObjs.h"

void ScaleObjs::onActivate() { popIn(false); }

void ScaleObjs::onDeactivate() {
    tweens_.settle();
    for (auto& b : buttons)
        if (auto* o = b.get()) o->setLocalScale({1, 1, 1});
}
