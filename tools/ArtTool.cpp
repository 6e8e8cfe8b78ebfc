// The game's art tool: writes the generated racer icons as PNGs and renders showcase pictures.
//   dr_art icons DIR       the ten racer icons (assets/aiicons)
//   dr_art showcase DIR    headless pictures of the three themes, the bikes and the race interface
#include <SDL.h>

#include <cstdio>
#include <string>

#include "game/art/Icons.h"
#include "game/art/Showcase.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s icons DIR | showcase DIR\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    std::string cmd = argv[1], dir = argv[2], error;
    bool ok = false;
    if (cmd == "icons")
        ok = art::writeIconPngs(dir, error);
    else if (cmd == "showcase")
        ok = art::writeShowcase(dir, error);
    else
        error = "unknown command '" + cmd + "'";
    if (!ok) std::fprintf(stderr, "dr_art: %s\n", error.c_str());
    SDL_Quit();
    return ok ? 0 : 1;
}
