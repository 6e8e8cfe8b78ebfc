#pragma once
// Runs an automation script through the driver, one command a line. A script error stops the run
// (exit code 2, FILE:LINE and the message on stderr); a failed expect is reported and the run goes on,
// ending with exit code 1.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/app/ScriptLine.h"

namespace eng {

class Driver;

class ScriptRunner {
public:
    ScriptRunner(Driver& d, std::ostream& out, std::ostream& err) : driver_(d), out_(out), err_(err) {}

    /// Runs the script file; returns the exit code (0 passed, 1 an expect failed, 2 script error).
    int runFile(const std::string& path);
    /// Runs script text; `name` is used in messages.
    int runText(const std::string& text, const std::string& name);

private:
    /// Runs one split line; false with `error` on a script error. `failed` is set by a failed expect.
    bool runLine(const std::vector<ScriptWord>& words, const std::function<std::string()>& where, bool& failed,
                 std::string& error);
    /// The `pad` verb's forms.
    bool padLine(const std::vector<ScriptWord>& words, std::string& error);
    /// The `wheel` and `mouse` verbs.
    bool wheelLine(const std::vector<ScriptWord>& words, std::string& error);
    bool mouseLine(const std::vector<ScriptWord>& words, std::string& error);

    Driver& driver_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace eng
