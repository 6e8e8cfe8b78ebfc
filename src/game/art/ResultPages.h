#pragma once
// The race's result interface, built under a canvas: the result page (title, position message, the
// finishers' table, coins, home / continue and the two video buttons), the small fail page and the
// full-screen loading overlay. All start inactive.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Sprite.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace art {

struct ResultPageParts {
    eng::SceneObject* page = nullptr;
    eng::Text* totalCoins = nullptr;
    eng::Text* reward = nullptr;
    eng::Text* message = nullptr;
    /// Six rows, top first: each row object carries the background image; the cells are its children.
    std::vector<eng::SceneObject*> rows;
    std::vector<eng::Text*> names;
    std::vector<eng::Text*> times;
    eng::Text* continueLabel = nullptr;
    eng::Button* home = nullptr;
    eng::Button* next = nullptr;
    eng::Button* doubleCoins = nullptr;
    eng::Button* freeCoins = nullptr;
    /// Three gold stars where the position message stands (inactive): a race that counts shows them.
    eng::SceneObject* stars = nullptr;
    /// The holder the confetti flies from, over the card's top.
    eng::SceneObject* confetti = nullptr;
};
/// A confetti piece: a small white rounded bar, tinted per piece.
eng::SpriteRef confettiSprite();

/// Rows wait this far left of their place until they slide in.
constexpr float kResultRowStartX = -1400.0f;

ResultPageParts buildResultPage(eng::SceneObject& canvas);

struct FailPageParts {
    eng::SceneObject* page = nullptr;
    eng::Text* totalCoins = nullptr;
    eng::Button* home = nullptr;
};
FailPageParts buildFailPage(eng::SceneObject& canvas);

struct LoadingOverlayParts {
    eng::SceneObject* overlay = nullptr;
    eng::Text* text = nullptr;
    /// The spinner image (turned by whoever animates the overlay).
    eng::SceneObject* spinner = nullptr;
};
/// The "Loading" overlay that covers the screen while the next scene is prepared: its text and a
/// spinner under it. Inactive. Named `name`, dimmed to `alpha`.
LoadingOverlayParts buildLoadingOverlay(eng::SceneObject& canvas, const std::string& name = "Loading",
                                        float alpha = 0.92f);

}  // namespace art
