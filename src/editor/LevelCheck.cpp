/*
 * Runs the level check in a child process without blocking the caller. start() gives a detached
 * worker the level's text and a fresh Shared block; the worker writes a temporary file, runs the
 * program on it, parses the output with fromJson() and publishes the verdict under the mutex. The
 * owner calls take() until it returns one. A replaced or forgotten check still runs to its end,
 * but into a block that nobody reads.
 */
#include "editor/LevelCheck.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/ChildProcess.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

struct LevelCheck::Shared {
    std::mutex mutex;
    bool done = false;
    Verdict verdict;
};

std::string& LevelCheck::program() {
    static std::string p = "/proc/self/exe";
    return p;
}

LevelCheck::Verdict LevelCheck::fromJson(const std::string& text) {
    Verdict v;
    v.json = text;
    while (!v.json.empty() && (v.json.back() == '\n' || v.json.back() == '\r')) v.json.pop_back();
    // With exceptions off, bad text parses to a discarded value, which fails is_object() below.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("finishable") || !j["finishable"].is_boolean()) {
        v.error = "the check gave no verdict";
        return v;
    }
    v.finishable = j["finishable"].get<bool>();
    if (v.finishable && j.contains("par") && j["par"].is_number()) v.par = j["par"].get<float>();
    if (!v.finishable && j.contains("stuckAt") && j["stuckAt"].is_number()) v.stuckAt = j["stuckAt"].get<float>();
    // Finishable needs a par: {"finishable":true} alone is an error, while {"finishable":false}
    // without stuckAt is accepted.
    if (v.finishable != v.par.has_value()) v.error = "the check's verdict is incomplete";
    return v;
}

void LevelCheck::start(const LevelData& level) {
    level_ = level;
    auto shared = std::make_shared<Shared>();
    shared_ = shared;
    // One file per check, in the system's temporary folder; the worker removes it.
    static std::atomic<int> counter{0};
    const fs::path file = fs::temp_directory_path() / ("dirt-rush-check-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter.fetch_add(1)) + ".json");
    std::string text = levelFileText(level);
    // The worker holds copies and its own share of the block and never touches this object, which
    // may start another check or be destroyed meanwhile.
    std::thread([shared, file, text = std::move(text), prog = program()] {
        Verdict v;
        {
            // The inner scope closes the file before the child opens it.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush()) v.error = "cannot write " + file.string();
        }
        if (v.error.empty()) {
            std::string output, error;
            if (eng::ChildProcess::output({prog, "--check-level", file.string()}, 64 * 1024, output, error))
                v = fromJson(output);
            else
                v.error = "the check did not run: " + error;
        }
        std::error_code ec;
        fs::remove(file, ec);
        std::lock_guard lock(shared->mutex);
        shared->verdict = std::move(v);
        shared->done = true;
    }).detach();
}

bool LevelCheck::running() const {
    if (!shared_) return false;
    std::lock_guard lock(shared_->mutex);
    return !shared_->done;
}

std::optional<LevelCheck::Verdict> LevelCheck::take() {
    if (!shared_) return std::nullopt;
    std::unique_lock lock(shared_->mutex);
    if (!shared_->done) return std::nullopt;
    Verdict v = std::move(shared_->verdict);
    // Unlocked before the reset, which may free the block together with its mutex.
    lock.unlock();
    shared_.reset();
    if (!v.error.empty()) eng::log().warn("level check: {}", v.error);
    return v;
}
