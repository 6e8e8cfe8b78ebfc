/*
 * Builds the pause panel and the pad's focus frame as inactive objects for other code to switch
 * on. The card has two halves: title, three buttons and the resume hint on the left, the table of
 * current bindings on the right. The key and button names are read while the panel is built, and
 * nothing here refreshes them, so a changed binding shows only in a panel built afterwards.
 */
#include "game/art/PausePanel.h"

#include <string>
#include <vector>

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"

namespace art {

using eng::Color;

namespace {
// "Escape, P or Start": the names in order, the last joined by "or".
std::string anyOf(const std::vector<std::string>& names) {
    std::string out;
    // The first-name test comes before the last-name test, so a single name stands alone; two
    // names give "Escape or P", and an empty list gives an empty string.
    for (size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return out;
}

// The pause operation's keys and buttons as the player reads them.
std::vector<std::string> pauseNames() {
    // Keys come before pad buttons; empty entries are skipped so that the hint has no blank names
    // between its commas.
    std::vector<std::string> names;
    for (const std::string& k : KeyBindings::keys(PadControls::Op::Pause))
        if (!k.empty()) names.push_back(KeyBindings::shownName(k));
    for (const std::string& b : PadBindings::buttons(PadControls::Op::Pause))
        if (!b.empty()) names.push_back(PadBindings::shownName(b));
    return names;
}
}  // namespace

PausePanelParts buildPausePanel(eng::SceneObject& canvas) {
    PausePanelParts P;
    P.panel = dimmer(canvas, "PausePanel", 0.55f);
    P.card = element(*P.panel, "Card", {0, 0}, {900, 420});
    panel(*P.card, hex(0xF8F9FA));
    eng::SceneObject* title = element(*P.card, "Title", {-220, 155}, {400, 60});
    label(*title, "PAUSED", 44, hex(0x212529), eng::TextAlign::MiddleCenter)->shadowColor = Color::clear();
    P.resume = panelButton(*P.card, "PauseResume", "RESUME", {-220, 65}, {300, 64}, hex(0x52B788));
    P.restart = panelButton(*P.card, "PauseRestart", "RESTART", {-220, -15}, {300, 56}, hex(0x3A86FF));
    P.home = panelButton(*P.card, "PauseHome", "HOME", {-220, -87}, {300, 56}, hex(0x6C757D));
    eng::SceneObject* hint = element(*P.card, "KeysHint", {-220, -160}, {400, 30});
    label(*hint, anyOf(pauseNames()) + " resumes", 18, hex(0x495057), eng::TextAlign::MiddleCenter)->shadowColor =
        Color::clear();

    // The controls as bound now (the controls page sets them, between races): the player's reminder.
    eng::SceneObject* keys = element(*P.card, "Bindings", {210, 0}, {440, 380});
    auto cell = [&keys](const std::string& name, glm::vec2 at, float width, const std::string& text, unsigned colour,
                        bool bold) {
        eng::SceneObject* o = element(*keys, name, at, {width, 30});
        label(*o, text, 17, hex(colour), eng::TextAlign::MiddleLeft, bold)->shadowColor = Color::clear();
    };
    cell("HeadKeys", {25, 165}, 150, "KEYS", 0x6C757D, true);
    cell("HeadPad", {160, 165}, 140, "PAD", 0x6C757D, true);
    const auto& ops = BindingTable::ops();
    for (size_t i = 0; i < ops.size(); ++i) {
        // Rows step down by 40 from the first: 125, 85, 45. Object names use the operation's
        // `name`, while the player reads its `caption`.
        const float y = 125 - 40 * float(i);
        const std::string row = PadControls::name(ops[i]);
        cell("Name_" + row, {-150, y}, 160, PadControls::caption(ops[i]), 0x343A40, true);
        cell("Keys_" + row, {25, y}, 150, KeyBindings::describeForPlayer(ops[i]), 0x212529, false);
        cell("Pad_" + row, {160, y}, 140, PadBindings::describeForPlayer(ops[i]), 0x212529, false);
    }
    P.panel->setActive(false);
    return P;
}

eng::SceneObject* buildFocusFrame(eng::SceneObject& parent) {
    eng::SceneObject* o = element(parent, "PadFocusFrame", {0, 0}, {100, 100});
    // One ring sprite serves every frame built here. The image ignores raycasts because the frame
    // lies over the button that is to be pressed.
    static eng::SpriteRef ring = focusRingSprite();
    image(*o, ring, hex(0xFFD60A), focusRingBorder())->raycastTarget = false;
    o->setActive(false);
    return o;
}

}  // namespace art
