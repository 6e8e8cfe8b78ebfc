#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MenuRun.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIRect.h"
#include "menu/MenuPageNames.h"
#include "menu/PageHandler.h"
#include "menu/UIInputHandler.h"

namespace {

using test::MenuRun;

class PageRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::setInt("entername", 1);
        run.open();
        ASSERT_TRUE(PageHandler::_instance.exists());
        pages = PageHandler::_instance.get();
    }
    void call(const std::string& op) {
        std::string err;
        ASSERT_TRUE(run.d().call("PageHandler." + op, {}, err)) << err;
    }
    // A page made the way a builder makes one: full-screen under the canvas, hidden until opened.
    eng::SceneObject* newPageObject(const char* name) {
        auto* o = run.engine().world().create(name, run.engine().world().find("Canvas"));
        o->add<eng::UIRect>()->fillParent = true;
        o->setActive(false);
        return o;
    }
    MenuRun run;
    PageHandler* pages = nullptr;
};

// Each page the scene's builders registered opens by its operation and shows its own object alone.
TEST_F(PageRegistry, EveryBuiltPageOpensByItsNameAndShowsAlone) {
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    struct Case {
        const char* op;
        const char* shows;
    };
    const Case cases[] = {
        {"Open_ModeSelectionPage", "ModeSelection"},
        {"Open_Upgrade", "UpgradePage"},
        {"Open_LevelSelection", "LevelSelectionPage"},
        {"Open_Store", "StorePage"},
        {"Open_Settings", "SettingsPage"},
        {"Open_Menu", "MainMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        call(c.op);
        EXPECT_EQ(run.pagesShown(), c.shows);
        EXPECT_EQ(pages->pageObject(pages->shownPage())->name, c.shows);
    }
    std::string err;
    EXPECT_FALSE(run.d().call("PageHandler.Open_Lobby", {}, err)) << "the lobby is no switched page";
    EXPECT_FALSE(run.d().call("PageHandler.Close_Menu", {}, err)) << "the main menu has no close";
}

// A new page is its registration alone: the switcher answers its operations, hides it when another
// page opens, and the dispatcher runs its named buttons.
TEST_F(PageRegistry, APageRegisteredLaterIsOpenedClosedAndPressedByItsNames) {
    int opened = 0, claimed = 0;
    ASSERT_TRUE(pages->add({.name = "Gallery",
                            .object = newPageObject("GalleryPage"),
                            .opened = [&opened](PageHandler&) { ++opened; },
                            .close = [](PageHandler& h) { h.open(MenuPageNames::menu); },
                            .openButtons = {"GalleryOpen"},
                            .closeButtons = {"GalleryClose"},
                            .buttons = {{"GalleryClaim", [&claimed] { ++claimed; }}}}));

    UIInputHandler::Dispatch("GalleryOpen");
    EXPECT_EQ(run.pagesShown(), "GalleryPage");
    EXPECT_EQ(opened, 1);
    UIInputHandler::Dispatch("GalleryClaim");
    EXPECT_EQ(claimed, 1);
    UIInputHandler::Dispatch("GalleryClose");
    EXPECT_EQ(run.pagesShown(), "MainMenu");

    // By operation name, from a timed call too.
    pages->invoke("Open_Gallery", 0.2);
    run.d().advance(0.1);
    EXPECT_EQ(run.pagesShown(), "MainMenu");
    run.d().advance(0.2);
    EXPECT_EQ(run.pagesShown(), "GalleryPage");
    EXPECT_EQ(opened, 2);
    call("Open_Settings");
    EXPECT_EQ(run.pagesShown(), "SettingsPage") << "the new page is hidden like the others";
    EXPECT_EQ(claimed, 1);
}

// Names are unique: a page that takes a registered page's name or button name is refused whole.
TEST_F(PageRegistry, ATakenPageOrButtonNameIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> openButtons;
        const char* why;
    };
    const Case cases[] = {
        {"Settings", {"X1"}, "a page's name"},
        {"", {"X2"}, "no name"},
        {"Fresh1", {"Store"}, "another page's open button"},
        {"Fresh2", {"Sound"}, "another page's own button"},
        {"Fresh3", {"X3", "X3"}, "twice in itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const size_t count = pages->pages().size();
        EXPECT_FALSE(pages->add({.name = c.name, .object = newPageObject("Refused"), .openButtons = c.openButtons}));
        EXPECT_EQ(pages->pages().size(), count);
    }
    UIInputHandler::Dispatch("X1");  // not registered: nothing happens
    EXPECT_EQ(run.pagesShown(), "MainMenu");
}

}  // namespace
