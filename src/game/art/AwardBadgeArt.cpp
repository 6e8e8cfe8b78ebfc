/*
 * Builds the award pill from two nested panels and returns pointers to the parts that change; the
 * dark panel is 8 units smaller each way, which leaves a gold rim 4 units wide.
 */
#include "game/art/AwardBadgeArt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"

namespace art {

AwardBadgeParts buildAwardBadge(eng::SceneObject& canvas) {
    AwardBadgeParts parts;
    parts.panel = element(canvas, "AwardBadge", {-210, -250}, {388, 92}, {1, 1});
    panel(*parts.panel, hex(0xFFB703))->raycastTarget = false;
    auto* inner = element(*parts.panel, "Inner", {0, 0}, {380, 84});
    panel(*inner, hex(0x1D232B, 0.97f))->raycastTarget = false;
    // Icon and name start blank, for the caller to fill.
    parts.icon = image(*element(*inner, "Icon", {-148, 0}, {68, 68}), {}, eng::Color(1, 1, 1, 1));
    parts.icon->raycastTarget = false;
    parts.name = label(*element(*inner, "Name", {40, 0}, {276, 60}), "", 28, hex(0xFFD166), eng::TextAlign::MiddleLeft);
    parts.panel->setActive(false);
    return parts;
}

}  // namespace art
