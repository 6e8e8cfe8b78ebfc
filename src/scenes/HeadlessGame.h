#pragma once
// The game without a window on a fixed seed, in a temporary data folder of its own that goes with it:
// for benchmarks and tools that run the game's scenes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"

namespace scenes {

class HeadlessGame {
public:
    /// The game's data from `assets`; `tag` names the data folder; `frameTime` is the length of a frame.
    HeadlessGame(const std::filesystem::path& assets, const std::string& tag, uint64_t seed = 1,
                 double frameTime = 1.0 / 60.0);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    eng::App& app() { return *app_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::App> app_;
};

}  // namespace scenes
