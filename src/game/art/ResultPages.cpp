/*
 * Assembles three interface trees under a canvas, the result page, the fail page and the loading
 * overlay, and paints the sprite for confetti pieces. Each builder starts from a dimmer, hangs its
 * elements below it and switches that root off last, so the tree is built completely before it can
 * be shown. The returned struct points into the tree at the parts that change later, such as coin
 * texts that start at "0". The table rows and the stars carry their own off switch as well, so
 * activating the page alone does not reveal them.
 */
#include "game/art/ResultPages.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "game/art/UiSprites.h"

namespace art {

using eng::Color;
using eng::TextAlign;

ResultPageParts buildResultPage(eng::SceneObject& canvas) {
    ResultPageParts P;
    P.page = dimmer(canvas, "LevelCompletePage", 0.55f);
    eng::SceneObject* card = element(*P.page, "Card", {0, 0}, {960, 640});
    panel(*card, hex(0xF8F9FA));
    eng::SceneObject* title = element(*card, "Title", {0, 280}, {800, 56});
    label(*title, "RACE RESULT", 44, hex(0x212529), TextAlign::MiddleCenter)->shadowColor = Color::clear();

    eng::SceneObject* msg = element(*card, "CompleteHelpTxt", {0, 222}, {860, 60});
    P.message = label(*msg, "", 22, hex(0xD62828), TextAlign::MiddleCenter);
    P.message->shadowColor = Color::clear();
    // The stars share the message's centre at {0, 222}, so a caller that shows them should blank
    // or hide the message, or the two overlap.
    P.stars = element(*card, "WinStars", {0, 222}, {300, 70});
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 68.0f : 54.0f;
        // Offsets are symmetric about the middle star: i = 0, 1, 2 gives x = -86, 0, 86, with the
        // middle one larger and 6 units higher.
        eng::SceneObject* star =
            element(*P.stars, "Star" + std::to_string(i), {float(i - 1) * 86, i == 1 ? 6.0f : 0}, {size, size});
        image(*star, glyphSprite(Glyph::Star), hex(0xFFB703))->raycastTarget = false;
    }
    P.stars->setActive(false);

    // The finishers' table: a dark inset with six rows.
    eng::SceneObject* table = element(*card, "ResultTable", {0, 40}, {620, 6 * 44 + 16});
    panel(*table, Color(0.09f, 0.1f, 0.13f, 0.9f));
    for (int i = 0; i < 6; ++i) {
        eng::SceneObject* row = element(*table, "Row" + std::to_string(i), {0, 0}, {596, 38}, {0.5f, 1}, {0.5f, 1});
        // This replaces the {0, 0} passed to element. Rows step down by 44 and are 38 high, which
        // leaves a gap of 6: row 0 sits at y = -8, row 5 at -228. Only x is displaced, so a slide
        // must keep each row's y.
        row->setLocalPosition({kResultRowStartX, -8.0f - float(i) * 44.0f, 0});
        panel(*row, Color(0.2f, 0.22f, 0.27f, 1));
        eng::SceneObject* n = element(*row, "Name", {18, 0}, {400, 38}, {0, 0.5f}, {0, 0.5f});
        // Names, times and rows are pushed once per pass, so one index addresses the same row in
        // all three vectors. The text begins as the place alone, "1 . " for row 0.
        P.names.push_back(label(*n, std::to_string(i + 1) + " . ", 20, Color(1, 1, 1, 1), TextAlign::MiddleLeft));
        eng::SceneObject* t = element(*row, "Time", {-18, 0}, {160, 38}, {1, 0.5f}, {1, 0.5f});
        P.times.push_back(label(*t, "", 20, hex(0xFFD60A), TextAlign::MiddleRight));
        // Off individually, so a race with fewer than six finishers can leave its spare rows
        // hidden.
        row->setActive(false);
        P.rows.push_back(row);
    }

    // Coins: the balance and what this race paid.
    eng::SceneObject* coins = element(*card, "Coins", {0, -150}, {620, 50});
    eng::SceneObject* paidLabel = element(*coins, "RewardLabel", {-230, 0}, {160, 40});
    label(*paidLabel, "REWARD", 20, hex(0x495057), TextAlign::MiddleRight)->shadowColor = Color::clear();
    coinIcon(*coins, {-125, 0});
    eng::SceneObject* paid = element(*coins, "LevelRewardTxt", {-40, 0}, {130, 40});
    P.reward = label(*paid, "0", 26, hex(0x2B9348), TextAlign::MiddleLeft);
    P.reward->shadowColor = Color::clear();
    eng::SceneObject* totalLabel = element(*coins, "TotalLabel", {90, 0}, {120, 40});
    label(*totalLabel, "TOTAL", 20, hex(0x495057), TextAlign::MiddleRight)->shadowColor = Color::clear();
    coinIcon(*coins, {175, 0});
    eng::SceneObject* total = element(*coins, "TotalCoinsText", {255, 0}, {130, 40});
    P.totalCoins = label(*total, "0", 26, hex(0x212529), TextAlign::MiddleLeft);
    P.totalCoins->shadowColor = Color::clear();

    // Buttons: the two videos above home and continue.
    P.doubleCoins = panelButton(*card, "DoubleCoinsButton", "2X COINS", {-150, -215}, {260, 56}, hex(0xF77F00));
    P.freeCoins = panelButton(*card, "FreeCoinsButton", "+2500 FREE", {150, -215}, {260, 56}, hex(0x3A86FF));
    P.home = panelButton(*card, "HomeButton", "HOME", {-150, -282}, {260, 60}, hex(0x6C757D));
    // The address of continueLabel lets panelButton hand back the caption's Text, so the wording
    // can change later; the other buttons keep theirs fixed.
    P.next = panelButton(*card, "ContinueButton", "CONTINUE", {150, -282}, {260, 60}, hex(0x52B788), &P.continueLabel);
    // Last on the card, so the pieces fly over the table and the buttons.
    P.confetti = element(*card, "Confetti", {0, 222}, {0, 0});
    P.page->setActive(false);
    return P;
}

// Painted on the first call and kept in a static, so a burst of pieces shares one sprite. It is
// white so that a tint shows as its own colour.
eng::SpriteRef confettiSprite() {
    static eng::SpriteRef sprite;
    if (!sprite) {
        Painter p(28, 18, "confetti");
        p.fill(Painter::roundRect({1, 1}, {27, 17}, 4), Color(1, 1, 1, 1));
        sprite = p.sprite();
    }
    return sprite;
}

FailPageParts buildFailPage(eng::SceneObject& canvas) {
    FailPageParts F;
    F.page = dimmer(canvas, "LevelFailPage", 0.55f);
    eng::SceneObject* card = element(*F.page, "Card", {0, 0}, {560, 320});
    panel(*card, hex(0xF8F9FA));
    eng::SceneObject* title = element(*card, "Title", {0, 100}, {500, 56});
    label(*title, "RACE FAILED", 40, hex(0xD62828), TextAlign::MiddleCenter)->shadowColor = Color::clear();
    coinIcon(*card, {-60, 10});
    eng::SceneObject* total = element(*card, "TotalCoinsText", {30, 10}, {160, 44});
    F.totalCoins = label(*total, "0", 28, hex(0x212529), TextAlign::MiddleLeft);
    F.totalCoins->shadowColor = Color::clear();
    F.home = panelButton(*card, "HomeButton", "HOME", {0, -95}, {260, 60}, hex(0x6C757D));
    F.page->setActive(false);
    return F;
}

// The name and alpha go straight to the dimmer, so one canvas can hold several overlays told apart
// by name.
LoadingOverlayParts buildLoadingOverlay(eng::SceneObject& canvas, const std::string& name, float alpha) {
    LoadingOverlayParts P;
    P.overlay = dimmer(canvas, name, alpha);
    eng::SceneObject* l = element(*P.overlay, "LoadingText", {0, -40}, {250, 80});
    // Left-aligned from a fixed start, so the words stay put while the dots come and go.
    P.text = label(*l, "Loading", 48, Color(1, 1, 1, 1), TextAlign::MiddleLeft);
    P.spinner = element(*P.overlay, "Spinner", {0, 70}, {110, 110});
    // The spinner is decoration, so it is kept out of pointer hits.
    image(*P.spinner, spinnerSprite(), Color(1, 1, 1, 1))->raycastTarget = false;
    P.overlay->setActive(false);
    return P;
}

}  // namespace art
