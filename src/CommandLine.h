#pragma once
#include <optional>

#include "engine/app/App.h"

/// Parses the command line into the application's settings. Returns an exit code when the program
/// should stop at once (0 after --help, 2 after a bad flag or value, with one line naming it).
std::optional<int> parseCommandLine(int argc, char** argv, eng::AppConfig& cfg);
