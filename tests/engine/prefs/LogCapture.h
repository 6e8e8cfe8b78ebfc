#pragma once
// Collects what the game's logger prints while it lives, so tests can check the one line a
// damaged store file must produce.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "engine/core/Log.h"

namespace prefs_test {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<Sink>()) { eng::log().sinks().push_back(sink_); }
    ~LogCapture() {
        auto& sinks = eng::log().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return sink_->lines; }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::vector<std::string> lines;

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override {
            lines.emplace_back(msg.payload.data(), msg.payload.size());
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace prefs_test
