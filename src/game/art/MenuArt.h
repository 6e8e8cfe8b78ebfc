#pragma once
// The menu's own pictures: the backdrop landscape behind the menu pages (the three race themes side by
// side with a bike on each ground), the sound switch's two pictures, the gear of the settings button
// and the coin counter pill the pages share.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace art {

struct MenuBackdropParts {
    /// The bikes standing on the three grounds (desert, jungle, snow), for the main menu to bob.
    std::vector<eng::SceneObject*> bikes;
};

/// The landscape under `root`, framed for a perspective camera at (0, 0, -10) looking along +z:
/// jungle sky and hills behind a ground strip of desert sand, jungle grass and snow, one bike on each.
/// Each bike sits under a holder scaled by kMenuBikeHolderScale, so a bob of 3 units in its parent's
/// space lifts it by 0.75 world units.
MenuBackdropParts buildMenuBackdrop(eng::SceneObject& root);
constexpr float kMenuBikeHolderScale = 0.25f;

/// The sound switch: a loudspeaker with sound waves (on) or crossed out (off), 128 pixels.
eng::SpriteRef soundSprite(bool on);
/// A round settings button with a gear, 192 pixels.
eng::SpriteRef gearButtonSprite(eng::Color c);

/// A dark pill with a coin and a balance text at `pos` (from the anchor); returns the text.
eng::Text* coinCounter(eng::SceneObject& parent, glm::vec2 pos, glm::vec2 anchor = {0.5f, 0.5f});

}  // namespace art
