/*
 * Turns a press of the restart or continue key into a call on whatever currently owns the race:
 * the result page, the pause or the race itself. The tests run in that order, after the loading
 * overlay and the help card have had the chance to swallow the press.
 */
#include "race/RestartKey.h"

#include "bike/KeyBindings.h"
#include "bike/PadControls.h"
#include "engine/input/Input.h"
#include "menu/PadFocus.h"
#include "race/GameManager.h"
#include "race/LevelCompletePage.h"
#include "race/RacePause.h"

void RestartKey::onFrame() {
    auto* in = eng::Input::current();
    auto* gm = GameManager::_instance.get();
    if (!in || !gm) return;
    auto shown = [](const eng::Handle<eng::SceneObject>& h) { return h.get() && h->activeInHierarchy(); };
    if (shown(gm->loading) || shown(gm->helpImg)) return;
    const bool restart =
        KeyBindings::wentDown(*in, PadControls::Op::Restart) || PadControls::wentDown(*in, PadControls::Op::Restart);
    if (shown(gm->raceCompletePage)) {
        // Restart wins when both keys go down in the same frame.
        if (restart)
            gm->Reset();
        else if (in->wentDown(kContinueKey) && !PadFocus::takesEnter(*gm->raceCompletePage) &&
                 LevelCompletePage::_instance.exists())
            LevelCompletePage::_instance->ContinueBtnClick();
        return;
    }
    if (!restart) return;
    // The pause's own restart takes its panel away first; the race stays held until the scene goes.
    if (RacePause::paused())
        RacePause::_instance->Restart();
    else
        gm->Reset();
}
