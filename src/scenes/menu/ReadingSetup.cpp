#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiParts.h"
#include "menu/PageHandler.h"
#include "menu/TextPage.h"
#include "scenes/menu/MenuPages.h"

namespace scenes::menu {

namespace {
using eng::Color;
using eng::TextAlign;

struct Reading {
    const char* name;  // the page's name; its buttons are <name>Open and <name>Close
    const char* title;
    const char* asset;  // the shipped text, under assets/
};
constexpr Reading kReadings[] = {
    {"Terms", "TERMS & CONDITIONS", "legal/terms.txt"},
    {"Privacy", "PRIVACY POLICY", "legal/privacy.txt"},
};

void buildReading(MenuBuild& b, const Reading& r) {
    const std::string name = r.name;
    auto* page = pageObject(b, (name + "Page").c_str());
    auto* reader = page->add<TextPage>();
    b.pages.add({.name = name,
                 .object = page,
                 .opened = &PageHandler::HideUpgradeEnvironment,
                 // Both are opened from the settings page, so back goes there.
                 .close = [](PageHandler& h) { h.open("Settings"); },
                 .openButtons = {name + "Open"},
                 .closeButtons = {name + "Close"}});

    // Its bottom stays above the BACK button in the corner, and the banner under it.
    auto* card = art::element(*page, "Panel", {0, 20}, {900, 520});
    art::panel(*card, art::cardColor());
    art::label(*art::element(*card, "Title", {0, 222}, {840, 60}), r.title, 44, Color(1, 1, 1, 1),
               TextAlign::MiddleCenter);
    reader->body = art::label(*art::element(*card, "Body", {0, 6}, {820, 352}), "", 24, Color(1, 1, 1, 0.95f),
                              TextAlign::UpperLeft);
    reader->pageNumber = art::label(*art::element(*card, "PageNumber", {0, -210}, {200, 40}), "", 24,
                                    Color(1, 1, 1, 0.8f), TextAlign::MiddleCenter);
    art::panelButton(*card, "PreviousButton", "<", {-200, -210}, {90, 56}, art::hex(0x495057))
        ->addOnClick(eng::ClickBinding::call(*reader, "PreviousPage"));
    art::panelButton(*card, "NextButton", ">", {200, -210}, {90, 56}, art::hex(0x495057))
        ->addOnClick(eng::ClickBinding::call(*reader, "NextPage"));

    if (auto text = eng::engine().resources().loadText(r.asset))
        reader->SetText(*text);
    else {
        eng::log().error("the text '{}' is missing from the assets", r.asset);
        reader->SetText("This text is missing from the game's files.");
    }

    auto* back = art::panelButton(*page, "BackButton", "BACK", {120, 70}, {200, 76}, art::hex(0x6C757D));
    back->object().get<eng::UIRect>()->anchor = {0.0f, 0.0f};
    namedButton(b, back, (name + "Close").c_str());
}
}  // namespace

// The settings page's terms and privacy: the game's own texts, shipped under assets/legal.
void buildReadingPages(MenuBuild& b) {
    for (const Reading& r : kReadings) buildReading(b, r);
}

}  // namespace scenes::menu
