// The game's settings file: the volumes and the frame-rate cap set with the settings page's sliders
// (a click, a drag, the arrow keys) are in force at once, kept across a relaunch and applied again; a
// damaged file is set aside and the defaults serve; values that do not fit are refused as a whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>

#include "../RaceFixture.h"
#include "engine/app/FramePacing.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "menu/GameSettings.h"
#include "menu/PadFocus.h"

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

const std::string kRows = "Canvas/SettingsPage/Panel/";

// A point `t` of the way along a slider's bar (0: its left end, 1: its right), in screen pixels.
glm::vec2 onBar(test::GameRun& run, const std::string& row, float t) {
    const eng::SceneObject* o = run.engine().world().find(kRows + row + "/Slider");
    EXPECT_NE(o, nullptr) << row;
    if (!o) return {};
    const eng::UIPlacement p = eng::placeElement(*o);
    const glm::vec3 c = p.toCanvas * glm::vec3(p.min.x + t * (p.max.x - p.min.x), 0.5f * (p.min.y + p.max.y), 1);
    return p.canvas->toScreen(glm::vec2(c));
}

// The mouse, as the player moves it: down, along, up, a frame each.
void mouse(test::GameRun& run, const char* what, glm::vec2 at = {}) {
    auto* in = eng::Input::current();
    if (std::string(what) == "down") in->touchDown(eng::Input::kMouseTouchId, at);
    if (std::string(what) == "move") in->touchMove(eng::Input::kMouseTouchId, at);
    if (std::string(what) == "up") in->touchUp(eng::Input::kMouseTouchId);
    run.d().frames(1);
}

// Arrow keys from the page's first focus until the frame is on the row's slider.
void focusSlider(test::GameRun& run, const std::string& row) {
    auto* focus = run.engine().world().find("Canvas")->get<PadFocus>();
    for (int i = 0; i < 8; ++i) {
        auto* b = focus->focused.get();
        if (b && b->object().parent() && b->object().parent()->name == row && focus->keyboard) return;
        std::string err;
        ASSERT_TRUE(run.d().key("UpArrow", err)) << err;
        run.d().frames(1);
    }
    FAIL() << "the arrow keys never reached the " << row << " slider";
}

TEST(GameSettings, VolumesSetBySlidersAreHeardAtOnceAndKeptAcrossARelaunch) {
    test::GameRun run;
    openSettingsPage(run);
    run.d().advance(1);  // the panel has slid in
    EXPECT_EQ(text(run, "SettingsPage.musicText:text"), "100 %");
    // A click on the music bar: the volume is where it was clicked, heard as the button goes down.
    mouse(run, "down", onBar(run, "MusicRow", 0.8f));
    EXPECT_EQ(text(run, "SettingsPage.musicText:text"), "80 %");
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    mouse(run, "up");
    // The engine's knob dragged down, past the bar's left end and back a little: heard all the way.
    mouse(run, "down", onBar(run, "EngineRow", 1.0f));
    EXPECT_EQ(GameSettings::values().engineVolume, 100) << "pressed on the knob: nothing moved yet";
    mouse(run, "move", onBar(run, "EngineRow", 0.5f));
    EXPECT_FLOAT_EQ(eng::SoundPlayer::looping().volume(), 0.5f);
    mouse(run, "move", onBar(run, "EngineRow", -0.4f));
    EXPECT_EQ(text(run, "SettingsPage.engineText:text"), "0 %");
    mouse(run, "move", onBar(run, "EngineRow", 0.1f));
    mouse(run, "up");
    EXPECT_EQ(text(run, "SettingsPage.engineText:text"), "10 %");
    mouse(run, "move", onBar(run, "EngineRow", 0.9f));
    EXPECT_EQ(GameSettings::values().engineVolume, 10) << "let go: the mouse moves nothing";
    // The arrow keys on the focused effects slider: ten percent a press.
    focusSlider(run, "EffectsRow");
    std::string err;
    ASSERT_TRUE(run.d().key("LeftArrow", err)) << err;
    run.d().frames(1);
    EXPECT_EQ(text(run, "SettingsPage.effectsText:text"), "90 %");
    EXPECT_EQ(text(run, "Canvas/SettingsPage/Panel/EffectsRow/Slider@Slider.value"), "90");
    EXPECT_FLOAT_EQ(eng::SoundPlayer::oneShot().volume(), 0.9f);

    run.restart();
    EXPECT_EQ(GameSettings::values().musicVolume, 80);
    EXPECT_EQ(GameSettings::values().effectsVolume, 90);
    EXPECT_EQ(GameSettings::values().engineVolume, 10);
    openSettingsPage(run);
    EXPECT_EQ(text(run, "SettingsPage.effectsText:text"), "90 %");
    EXPECT_EQ(text(run, "Canvas/SettingsPage/Panel/MusicRow/Slider@Slider.value"), "80");
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    // The race scene, too, plays at the kept volumes, its music's fade-in included.
    run.race(test::Mode::twoPlayers, 1, 0);
    run.d().advance(3);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::music().volume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::SoundPlayer::looping().volume(), 0.1f);
}

// The cap chosen on the page is the one the window's loop runs at (its frame interval), kept across
// a relaunch; a run's --fps stays over it.
TEST(GameSettings, TheFrameRateCapChosenOnThePageIsTheLoopsAndIsKeptAcrossARelaunch) {
    test::GameRun run;
    openSettingsPage(run);
    run.d().advance(1);
    EXPECT_EQ(text(run, "SettingsPage.fpsText:text"), "DISPLAY");
    EXPECT_EQ(run.app().framePacing().cap(), 0);
    // 0, 30, 60, 120, 144, 240 along the bar: 144 is the fifth of six.
    mouse(run, "down", onBar(run, "FpsRow", 0.8f));
    mouse(run, "up");
    EXPECT_EQ(text(run, "SettingsPage.fpsText:text"), "144 FPS");
    EXPECT_EQ(GameSettings::values().fpsCap, 144);
    EXPECT_EQ(run.app().framePacing().activeRate(), 144);
    EXPECT_EQ(run.app().framePacing().frameInterval(), eng::FramePacing::Duration(std::chrono::seconds(1)) / 144);
    focusSlider(run, "FpsRow");
    std::string err;
    ASSERT_TRUE(run.d().key("RightArrow", err)) << err;
    run.d().frames(1);
    EXPECT_EQ(run.app().framePacing().activeRate(), 240);
    ASSERT_TRUE(run.d().key("LeftArrow", err)) << err;
    run.d().frames(1);

    run.restart();
    EXPECT_EQ(run.app().framePacing().cap(), 144) << "in force from the start";
    openSettingsPage(run);
    EXPECT_EQ(text(run, "SettingsPage.fpsText:text"), "144 FPS");
    EXPECT_EQ(text(run, "Canvas/SettingsPage/Panel/FpsRow/Slider@Slider.value"), "4");

    run.commandLineFps = 50;
    run.restart();
    EXPECT_EQ(run.app().framePacing().cap(), 50) << "--fps over the setting";
    openSettingsPage(run);
    run.d().advance(1);
    mouse(run, "down", onBar(run, "FpsRow", 0.2f));
    mouse(run, "up");
    EXPECT_EQ(GameSettings::values().fpsCap, 30) << "the setting is kept for the next runs";
    EXPECT_EQ(run.app().framePacing().cap(), 50) << "and this run stays at --fps";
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
    std::string err;
    ASSERT_TRUE(run.d().call("SettingsPage.SetMusicVolume", 60, err)) << err;  // the file is written anew
    std::string why;
    auto back = GameSettings::decode(readFile(file), why);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->musicVolume, 60);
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
                   Case{R"({"pad": "brake=LeftShoulder,"})", true}, Case{R"({"pad": "brake=Guide,"})", false},
                   Case{R"({"pad": 3})", false}, Case{R"({"keys": "throttle=,"})", false},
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
