/*
 * Chooses an award's badge from its fact: the fact gives the glyph and usually the colour, while
 * win awards take their colour from the race size and coin awards from the goal. awardIcons runs
 * the same choice over the whole list.
 */
#include "scenes/AwardIcons.h"

#include "game/art/Painter.h"
#include "game/art/UiSprites.h"

namespace scenes {

namespace {
using Fact = Awards::Fact;

// Any count other than 2 or 4 gets the orange.
unsigned sizeColor(int racers) {
    switch (racers) {
        case 2: return 0x2DC653;
        case 4: return 0x3A86FF;
        default: return 0xF77F00;
    }
}
}  // namespace

eng::SpriteRef awardIcon(const Awards::Award& a) {
    switch (a.fact) {
        case Fact::WinIn: return art::roundButtonSprite(art::Glyph::Trophy, art::hex(sizeColor(a.racers)));
        case Fact::EveryLevelIn: return art::roundButtonSprite(art::Glyph::Star, art::hex(sizeColor(a.racers)));
        case Fact::CleanRace: return art::roundButtonSprite(art::Glyph::Check, art::hex(0x2A9D8F));
        case Fact::BigWin: return art::roundButtonSprite(art::Glyph::Bolt, art::hex(0xE63946));
        case Fact::StuntsLanded: return art::roundButtonSprite(art::Glyph::RotateBack, art::hex(0x8338EC));
        case Fact::BikesAdded: return art::roundButtonSprite(art::Glyph::Wheel, art::hex(0x457B9D));
        case Fact::EveryBike: return art::roundButtonSprite(art::Glyph::Wheel, art::hex(0x6D597A));
        case Fact::CoinsEarned:
            // A goal of 10000 or more gets the darker gold, 9999 still the lighter.
            return art::roundButtonSprite(art::Glyph::Star, art::hex(a.goal >= 10000 ? 0xE09F3E : 0xFFB703));
    }
    // Each case above returns, so this grey star is left for a fact that has no case.
    return art::roundButtonSprite(art::Glyph::Star, art::hex(0x6C757D));
}

std::vector<eng::SpriteRef> awardIcons() {
    std::vector<eng::SpriteRef> icons;
    for (const auto& a : Awards::List()) icons.push_back(awardIcon(a));
    return icons;
}

}  // namespace scenes
