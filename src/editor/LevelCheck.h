#pragma once
// The level check of the editor's save, in the background: the game itself, started again as a child
// process with `--check-level FILE` (the same steady autopilot, alone, headless, on a throwaway store),
// waited for on a worker thread so the editor keeps drawing. The child's race is deterministic, so
// the verdict is the command line's for the same file.
#include <memory>
#include <optional>
#include <string>

#include "race/LevelData.h"

class LevelCheck {
public:
    struct Verdict {
        bool finishable = false;
        std::optional<float> par;  // seconds, when finishable
        std::optional<float> stuckAt;  // metres from the start line, when not
        std::string error;  // the check could not run (then neither of the above)
        /// The check's own JSON line.
        std::string json;
    };

    /// The program that runs the check: this game's own binary unless set (tests name the game's).
    static std::string& program();

    LevelCheck() = default;
    LevelCheck(const LevelCheck&) = delete;
    LevelCheck& operator=(const LevelCheck&) = delete;

    /// Starts checking `level`. A check still under way is forgotten (its verdict is dropped).
    void start(const LevelData& level);
    bool running() const;
    /// Forgets a check under way (its verdict is dropped when it ends).
    void forget() { shared_.reset(); }
    /// The level the running or last check rides.
    const LevelData& level() const { return level_; }
    /// The verdict once the check has ended, handed over once.
    std::optional<Verdict> take();
    /// Reads the check's JSON (as `--check-level` prints it).
    static Verdict fromJson(const std::string& text);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    LevelData level_;
};
