#pragma once
// One logger for the whole program (spdlog); headless runs log to stderr.
#include <spdlog/spdlog.h>

namespace eng {
spdlog::logger& log();
}  // namespace eng
