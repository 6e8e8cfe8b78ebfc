#pragma once
// Flat race scenes painted into a picture: the splash's title art and the pictures of the house ads
// (a theme's sky, far and near hills, a dirt kicker and a bike in the air over it).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "game/art/Themes.h"

namespace art {

struct RaceSceneLook {
    ThemeKind theme = ThemeKind::Desert;
    eng::Color bike = eng::Color(0.85f, 0.2f, 0.2f, 1);
    /// Big white words across the top ("" for none), and a smaller line under them.
    std::string title;
    std::string subtitle;
};

/// A w x h picture of a race moment in the race's flat style, painted when its pixels are first read.
eng::SpriteRef paintRaceScene(int w, int h, const RaceSceneLook& look);
/// The game's title art for the splash (1280 x 720 design pixels).
eng::SpriteRef titleArtSprite();

}  // namespace art
