#include "game/art/PausePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"

namespace art {

using eng::Color;

PausePanelParts buildPausePanel(eng::SceneObject& canvas) {
    PausePanelParts P;
    P.panel = element(canvas, "PausePanel", {0, 0}, {0, 0});
    P.panel->get<eng::UIRect>()->fillParent = true;
    image(*P.panel, nullptr, Color(0, 0, 0, 0.55f));
    eng::SceneObject* card = element(*P.panel, "Card", {0, 0}, {440, 380});
    panel(*card, hex(0xF8F9FA));
    eng::SceneObject* title = element(*card, "Title", {0, 135}, {400, 60});
    label(*title, "PAUSED", 44, hex(0x212529), eng::TextAlign::MiddleCenter)->shadowColor = Color::clear();
    P.resume = panelButton(*card, "PauseResume", "RESUME", {0, 45}, {300, 64}, hex(0x52B788));
    P.restart = panelButton(*card, "PauseRestart", "RESTART", {0, -35}, {300, 56}, hex(0x3A86FF));
    P.home = panelButton(*card, "PauseHome", "HOME", {0, -110}, {300, 56}, hex(0x6C757D));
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
