#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../MenuRun.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace {

using test::MenuRun;

struct Reading {
    const char* button;  // on the settings card
    const char* page;
    const char* asset;
    const char* mustSay;  // what the text has to say plainly
};

class ReadingPages : public ::testing::TestWithParam<Reading> {
protected:
    void SetUp() override {
        eng::Prefs::setInt("entername", 1);
        run.open();
        run.press("Canvas/MainMenu/SettingsButton");
        ASSERT_EQ(run.pagesShown(), "SettingsPage");
    }
    std::string textOf(const std::string& path) {
        auto* o = run.engine().world().find(path);
        auto* t = o ? o->get<eng::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    std::string fileText(const char* asset) {
        std::ifstream in(run.engine().resources().assetsDir() / asset);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    MenuRun run;
};

// The player opens the text from settings, reads it page by page to the end (every line of the shipped
// file, in order, none lost at a page break), and Escape or BACK takes them back to settings; opened
// again it starts at the first page.
TEST_P(ReadingPages, OpensFromSettingsShowsTheShippedTextPageByPageAndGoesBack) {
    const Reading r = GetParam();
    const std::string page = std::string("Canvas/") + r.page;
    const std::string shipped = fileText(r.asset);
    ASSERT_FALSE(shipped.empty()) << r.asset << " is not shipped";
    EXPECT_NE(shipped.find(r.mustSay), std::string::npos) << r.asset;

    run.press(std::string("Canvas/SettingsPage/Panel/") + r.button);
    ASSERT_EQ(run.pagesShown(), r.page);
    EXPECT_EQ(textOf(page + "/Panel/PageNumber"), "1 / 2");
    std::string read = textOf(page + "/Panel/Body") + "\n";
    run.tap(page + "/Panel/PreviousButton");  // nothing before the first page
    EXPECT_EQ(textOf(page + "/Panel/PageNumber"), "1 / 2");
    run.tap(page + "/Panel/NextButton");
    EXPECT_EQ(textOf(page + "/Panel/PageNumber"), "2 / 2");
    read += textOf(page + "/Panel/Body") + "\n";
    run.tap(page + "/Panel/NextButton");  // nothing after the last
    EXPECT_EQ(textOf(page + "/Panel/PageNumber"), "2 / 2");
    EXPECT_EQ(read, shipped);

    std::string err;
    ASSERT_TRUE(run.d().key("Escape", err)) << err;
    run.d().advance(0.5);
    EXPECT_EQ(run.pagesShown(), "SettingsPage");

    run.press(std::string("Canvas/SettingsPage/Panel/") + r.button);
    EXPECT_EQ(textOf(page + "/Panel/PageNumber"), "1 / 2") << "a text opened again starts at the top";
    run.press(page + "/BackButton");
    EXPECT_EQ(run.pagesShown(), "SettingsPage");
}

INSTANTIATE_TEST_SUITE_P(Table, ReadingPages,
                         ::testing::Values(Reading{"TermsButton", "TermsPage", "legal/terms.txt", "no purchase"},
                                           Reading{"PrivacyButton", "PrivacyPage", "legal/privacy.txt",
                                                   "stores nothing outside its own data folder"},
                                           Reading{"PrivacyButton", "PrivacyPage", "legal/privacy.txt",
                                                   "The game sends nothing."}),
                         [](const auto& p) { return std::string(p.param.page) + std::to_string(p.index); });

}  // namespace
