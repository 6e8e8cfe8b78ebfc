/*
 * Assembles the house ads from a table: each row becomes a headline, a line and a race scene in
 * that row's theme and bike colour, and the style fields dress the cards. Each picture is
 * registered under a name made from its headline, so headlines have to stay distinct.
 */
#include "game/art/HouseAdArt.h"

#include "game/GameInfo.h"
#include "game/art/Painter.h"
#include "game/art/TitleArt.h"
#include "game/art/UiSprites.h"

namespace art {

eng::HouseAdContent houseAdContent() {
    eng::HouseAdContent c;
    struct Entry {
        const char* headline;
        const char* line;
        ThemeKind theme;
        unsigned bike;
    };
    // Static because the painting lambdas below hold references to these rows and may run after
    // the function has returned.
    static const Entry entries[] = {
        {"Jungle Jumps", "Vines, drops and big air: race the jungle levels", ThemeKind::Jungle, 0x2B9348},
        {"Thunder 450", "The fastest bike in the garage is waiting for you", ThemeKind::Desert, 0x3A86FF},
        {"Snow Sprint", "Six riders on ice: can you take the podium?", ThemeKind::Snow, 0xD62828},
        {"Phantom X", "Stunt in slow motion on the garage's lightest bike", ThemeKind::Jungle, 0x7B2CBF},
        {"Desert Dash", "Fly the kickers of the dunes, level after level", ThemeKind::Desert, 0xF77F00},
    };
    for (const Entry& e : entries)
        c.creatives.push_back({e.headline, e.line, paintedOnce(std::string("house ad ") + e.headline, [&e] {
                                   // Sharp on a full-screen card of a large window (it was 640 wide).
                                   return paintRaceScene(1024, 429, {e.theme, hex(e.bike), "", ""});
                               })});
    // Sprite and slice border take the same 14; changing one alone would misplace the slices.
    c.style.panel = panelSprite(14);
    c.style.panelSlice = panelBorder(14);
    c.style.card = hex(0xF8F9FA);
    c.style.ink = hex(0x212529);
    c.style.accent = hex(0xF4B400);
    c.style.button = hex(0xD62828);
    c.style.appName = game::kGameName;
    return c;
}

}  // namespace art
