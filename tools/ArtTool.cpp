// The game's art tool: writes the generated racer icons as PNGs and renders pictures of the game.
//   dr_art icons DIR       the ten racer icons (assets/aiicons)
//   dr_art pictures DIR    the race scene mid-race on the first level of each theme, the first-race
//                          help picture, the ten bikes side by side, and the icons
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/render/Renderer.h"
#include "game/art/Bikes.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "scenes/HeadlessGame.h"
#include "scenes/race/MidRace.h"

namespace {

bool shot(const std::string& path, std::string& error) {
    auto* r = eng::Renderer::current();
    if (r && r->screenshot(path)) return true;
    error = "cannot write " + path;
    return false;
}

bool writePictures(const std::string& folder, std::string& error) {
    std::filesystem::create_directories(folder);
    // The first level of each theme, mid-race with six racers.
    const std::pair<int, const char*> races[] = {{1, "race_desert.png"}, {6, "race_jungle.png"}, {11, "race_snow.png"}};
    for (auto& [level, name] : races) {
        scenes::HeadlessGame g(DR_ASSETS_DIR, "art");
        if (!scenes::rideToMidRace(g.app(), level, 3.0, error) || !shot(folder + "/" + name, error)) return false;
    }
    // Before the very first race the help picture waits for its continue button.
    {
        scenes::HeadlessGame g(DR_ASSETS_DIR, "art");
        if (!g.app().driver().load("GameScene", error)) return false;
        g.app().driver().frames(30);
        if (!shot(folder + "/help.png", error)) return false;
    }
    // The ten bikes side by side.
    {
        auto renderer = eng::Renderer::createHeadless(1280, 720);
        eng::Engine e;
        e.addModule(renderer.get());
        eng::SceneObject* cam = e.world().create("MainCamera");
        cam->tag = "MainCamera";
        cam->setPosition({0, 0, -10});
        auto* c = cam->add<eng::Camera>();
        c->orthographic = true;
        c->orthographicSize = 6.6f;
        c->background = art::hex(0xE9EEF3);
        for (int i = 0; i < art::kBikeCount; ++i) {
            eng::SceneObject* root = e.world().create("Bike" + std::to_string(i));
            root->setPosition({-9.2f + float(i % 5) * 4.6f, i < 5 ? 2.6f : -3.2f, 0});
            root->setLocalScale({1.6f, 1.6f, 1});
            art::buildBike(*root, i);
        }
        e.frame(1.0 / 60.0);
        const bool ok = renderer->screenshot(folder + "/bikes.png");
        e.removeModule(renderer.get());
        if (!ok) return error = "cannot write " + folder + "/bikes.png", false;
    }
    return art::writeIconPngs(folder + "/icons", error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s icons DIR | pictures DIR\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    std::string cmd = argv[1], dir = argv[2], error;
    bool ok = false;
    if (cmd == "icons")
        ok = art::writeIconPngs(dir, error);
    else if (cmd == "pictures")
        ok = writePictures(dir, error);
    else
        error = "unknown command '" + cmd + "'";
    if (!ok) std::fprintf(stderr, "dr_art: %s\n", error.c_str());
    SDL_Quit();
    return ok ? 0 : 1;
}
