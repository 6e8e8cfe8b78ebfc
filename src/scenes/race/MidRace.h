#pragma once
// The race as a player sees it, for the picture tests, the drawing benchmark and the art tool.
#include <functional>
#include <string>

namespace eng {
class App;
}

namespace scenes {

/// Loads "GameScene" in `app` as a standalone six-racer race on `level` (the help picture already
/// seen), runs the countdown, then lets the autopilot ride the player's bike for `rideSeconds` of game
/// time. The app's seed fixes what is seen. `atGo`, when given, runs once while the countdown shows
/// "GO" in full (0.1 s after it appears). False with `error` when the scene cannot be built or the race does
/// not start.
bool rideToMidRace(eng::App& app, int level, double rideSeconds, std::string& error,
                   const std::function<void()>& atGo = {});

}  // namespace scenes
