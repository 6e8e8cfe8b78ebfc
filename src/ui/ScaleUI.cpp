/*
 * Starts the shared pop-in at each activation, in unscaled time.
 */
#include "ui/ScaleUI.h"

void ScaleUI::onActivate() { popIn(true); }
