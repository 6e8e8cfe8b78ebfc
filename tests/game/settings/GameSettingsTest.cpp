// The game's settings file: the volumes set on the settings page are heard at once, kept across a
// relaunch and applied again; a damaged file is set aside and the defaults serve; values that do not
// fit are refused as a whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../RaceFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "menu/GameSettings.h"

namespace {

namespace fs = std::filesystem;

void call(test::GameRun& run, const std::string& op) {
    std::string err;
    ASSERT_TRUE(run.d().call(op, {}, err)) << op << ": " << err;
}

void openSettingsPage(test::GameRun& run) {
    eng::Prefs::setInt("entername", 1);
    std::string err;
    ASSERT_TRUE(run.d().load("MenuScene_KTB", err)) << err;
    run.d().frames(2);
    call(run, "PageHandler.Open_Settings");
    run.d().frames(2);
}

std::string text(test::GameRun& run, const std::string& expr) { return run.d().text(expr); }

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GameSettings, VolumesAreHeardAtOnceAndKeptAcrossARelaunch) {
    test::GameRun run;
    openSettingsPage(run);
    EXPECT_EQ(text(run, "SettingsPage.musicText:text"), "100 %");
    call(run, "SettingsPage.MusicDown");
    call(run, "SettingsPage.MusicDown");
    call(run, "SettingsPage.EffectsDown");
    for (int i = 0; i < 12; ++i) call(run, "SettingsPage.EngineDown");  // stops at 0
    call(run, "SettingsPage.EngineUp");
    EXPECT_EQ(text(run, "SettingsPage.musicText:text"), "80 %");
    EXPECT_EQ(text(run, "SettingsPage.engineText:text"), "10 %");
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::oneShot().volume(), 0.9f);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::looping().volume(), 0.1f);

    run.restart();
    EXPECT_EQ(GameSettings::values().musicVolume, 80);
    EXPECT_EQ(GameSettings::values().effectsVolume, 90);
    EXPECT_EQ(GameSettings::values().engineVolume, 10);
    openSettingsPage(run);
    EXPECT_EQ(text(run, "SettingsPage.effectsText:text"), "90 %");
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    // The race scene, too, plays at the kept volumes, its music's fade-in included.
    run.race(test::Mode::twoPlayers, 1, 0);
    run.d().advance(3);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::looping().volume(), 0.1f);
}

TEST(GameSettings, ADamagedFileIsSetAsideAndTheDefaultsServe) {
    test::GameRun run;
    const fs::path file = run.app().dataDir() / GameSettings::kFileName;
    run.quit();
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{\"musicVolume\": 40, \"fullscr";
    run.restart();
    EXPECT_EQ(GameSettings::values(), GameSettings::Values{});
    int asideCount = 0;
    for (auto& e : fs::directory_iterator(file.parent_path()))
        asideCount += e.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
    EXPECT_EQ(asideCount, 1) << "the damaged file is kept aside, not written over";
    EXPECT_FALSE(fs::exists(file));
    openSettingsPage(run);
    call(run, "SettingsPage.MusicUp");  // at 100 already: stays, and the file is written anew
    std::string why;
    auto back = GameSettings::decode(readFile(file), why);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->musicVolume, 100);
}

TEST(GameSettings, FileValuesThatDoNotFitAreRefusedAsAWhole) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (Case c : {Case{"{}", true},
                   Case{R"({"musicVolume": 0, "effectsVolume": 100, "fullscreen": true, "fpsCap": 144})", true},
                   Case{R"({"fpsCap": 0})", true}, Case{R"({"musicVolume": 101})", false},
                   Case{R"({"engineVolume": -1})", false}, Case{R"({"effectsVolume": 50.5})", false},
                   Case{R"({"fullscreen": 1})", false}, Case{R"({"fpsCap": 5})", false},
                   Case{R"({"fpsCap": 100000})", false}, Case{R"([1, 2])", false}, Case{"not json", false},
                   // Beyond a double: the parser throws its range error, not a parse error.
                   Case{R"({"musicVolume": 8e8888})", false}}) {
        SCOPED_TRACE(c.text);
        std::string why;
        auto v = GameSettings::decode(c.text, why);
        EXPECT_EQ(v.has_value(), c.ok) << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty());
        }
        if (v) {
            std::string again;
            EXPECT_EQ(GameSettings::decode(GameSettings::encode(*v), again), v) << "written as read";
        }
    }
}

}  // namespace
