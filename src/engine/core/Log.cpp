/*
 * Creates one stderr logger on the first call and shares it afterwards.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace eng {

spdlog::logger& log() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_mt("game");
        // Level, then message, without a time: "[error] no scene with build index 7".
        l->set_pattern("[%l] %v");
        return l;
    }();
    return *logger;
}

}  // namespace eng
