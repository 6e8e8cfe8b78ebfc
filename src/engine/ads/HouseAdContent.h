#pragma once
// What the house ads show, supplied by the game: pictures of its own levels and bikes with a headline,
// and the look of the cards (panel sprite and colours), so the cards match the game's interface.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace eng {

struct HouseAdCreative {
    std::string headline;
    std::string line;
    SpriteRef picture;
};

struct HouseAdStyle {
    /// A white rounded panel for nine-slicing, tinted per element; none draws plain rectangles.
    SpriteRef panel;
    float panelSlice = 0;
    Color dim{0, 0, 0, 0.7f};
    Color card{0.97f, 0.97f, 0.98f, 1};
    Color ink{0.13f, 0.15f, 0.16f, 1};
    Color accent{1.0f, 0.72f, 0.0f, 1};
    Color button{0.85f, 0.2f, 0.2f, 1};
    /// The name the app-open card welcomes the player back to.
    std::string appName = "the game";
};

struct HouseAdContent {
    std::vector<HouseAdCreative> creatives;
    HouseAdStyle style;
};

}  // namespace eng
