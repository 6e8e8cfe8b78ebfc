/*
 * Settles the previous entrance before starting a new one, so no half-grown scale is taken as the
 * target.
 */
#include "ui/PopInRow.h"

void PopInRow::popIn(bool unscaled) {
    tweens_.settle();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* o = buttons[i].get();
        if (!o) continue;
        // With the defaults, i = 2 waits (1 + 2) x 0.2 = 0.6 s; missing entries still use up their
        // turn.
        tweens_.scaleFrom(*o, {0, 0, 0}, time,
                          {.ease = easetype,
                           .delay = (double(delay) + double(i)) * double(buttonQueDelay),
                           .ignoreTimeScale = unscaled,
                           .axes = eng::Axis::XY});
    }
}

void PopInRow::inspect(eng::Inspector& in) {
    in("buttons", buttons);
    in("time", time);
    in("delay", delay);
    in("buttonQueDelay", buttonQueDelay);
    in("easetype", easetype);
}
