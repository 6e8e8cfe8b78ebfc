/*
 * Runs the shared pop-in on its own buttons and tween record, asking for unscaled time.
 */
#include "ui/ScaleUI.h"

#include "ui/ScaleObjs.h"

void ScaleUI::onActivate() { ScaleObjs::PopIn(tweens_, buttons, time, delay, buttonQueDelay, easetype, true); }

void ScaleUI::inspect(eng::Inspector& in) {
    in("buttons", buttons);
    in("time", time);
    in("delay", delay);
    in("buttonQueDelay", buttonQueDelay);
    in("easetype", easetype);
}
