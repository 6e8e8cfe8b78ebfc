#include "game/art/PausePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"

namespace art {

using eng::Color;

PausePanelParts buildPausePanel(eng::SceneObject& canvas) {
    PausePanelParts P;
    P.panel = dimmer(canvas, "PausePanel", 0.55f);
    P.card = element(*P.panel, "Card", {0, 0}, {440, 400});
    panel(*P.card, hex(0xF8F9FA));
    eng::SceneObject* title = element(*P.card, "Title", {0, 145}, {400, 60});
    label(*title, "PAUSED", 44, hex(0x212529), eng::TextAlign::MiddleCenter)->shadowColor = Color::clear();
    P.resume = panelButton(*P.card, "PauseResume", "RESUME", {0, 55}, {300, 64}, hex(0x52B788));
    P.restart = panelButton(*P.card, "PauseRestart", "RESTART", {0, -25}, {300, 56}, hex(0x3A86FF));
    P.home = panelButton(*P.card, "PauseHome", "HOME", {0, -97}, {300, 56}, hex(0x6C757D));
    eng::SceneObject* hint = element(*P.card, "KeysHint", {0, -160}, {400, 30});
    label(*hint, "Esc, P or Start resumes", 18, hex(0x495057), eng::TextAlign::MiddleCenter)->shadowColor =
        Color::clear();
    P.panel->setActive(false);
    return P;
}

eng::SceneObject* buildFocusFrame(eng::SceneObject& parent) {
    eng::SceneObject* o = element(parent, "PadFocusFrame", {0, 0}, {100, 100});
    static eng::SpriteRef ring = focusRingSprite();
    image(*o, ring, hex(0xFFD60A), focusRingBorder())->raycastTarget = false;
    o->setActive(false);
    return o;
}

}  // namespace art
