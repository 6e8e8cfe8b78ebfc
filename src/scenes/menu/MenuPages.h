#pragma once
// The menu scene is built page by page: each page has its own set-up file with one builder, listed
// once in MenuPageList.cpp. The builder makes the page's objects and registers the page with the page
// switcher (PageHandler::add: open and close steps, named buttons). A new page is a new file and one
// line there (docs/ARCHITECTURE.md, "Adding a menu page").
#include <span>
#include <string>
#include <vector>

namespace eng {
class Button;
class SceneObject;
}  // namespace eng
class PageHandler;
class UIInputHandler;

namespace scenes::menu {

/// What every page builder is handed: the scene's interface canvas (pages go under it), the page
/// switcher the builder registers its page with, and the two backdrops.
struct MenuBuild {
    eng::SceneObject& canvas;
    PageHandler& pages;
    eng::SceneObject& menuBackdrop;
    eng::SceneObject& garageBackdrop;
    /// The button dispatcher: named buttons pass their name to it (see namedButton).
    UIInputHandler& input;
};

using PageBuilder = void (*)(MenuBuild&);

/// The page builders in drawing order: later pages draw over earlier ones.
std::span<const PageBuilder> menuPages();

/// Creates a page object under the canvas, filling the whole screen and inactive until its page opens.
eng::SceneObject* pageObject(MenuBuild& b, const char* name);

/// What the pages that list the game's levels or bikes read from the shipped data: the number of
/// levels and the bikes' shown names in garage order (empty, with an error logged, when it cannot be read).
struct ShippedData {
    int levels = 0;
    std::vector<std::string> bikeNames;
};
ShippedData shippedData();

/// Makes `button` pass `name` to the dispatcher when clicked (press feedback now, action 0.4 s later).
/// Returns the button. A page's "BackButton" object is what Escape presses.
eng::Button* namedButton(MenuBuild& b, eng::Button* button, const char* name);

}  // namespace scenes::menu
