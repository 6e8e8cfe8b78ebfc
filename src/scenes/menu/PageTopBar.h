#pragma once
// The strip along the top of a menu page: a back button on the left, the page's title in the middle
// and the coin balance with a store button on the right.
#include <string>

#include <glm/vec2.hpp>

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace scenes::menu {

struct MenuBuild;

/// Builds the strip on `page`: the back button ("BackButton", which Escape presses) passes `backName`
/// to the dispatcher and the store button passes "Store". Returns the balance text, named `coinTextName`.
eng::Text* buildPageTopBar(MenuBuild& b, eng::SceneObject& page, const std::string& title, const std::string& backName,
                           const std::string& coinTextName);

/// Makes a button's rectangle measure its position from `anchor` of its parent.
eng::Button* anchored(eng::Button* b, glm::vec2 anchor);

}  // namespace scenes::menu
