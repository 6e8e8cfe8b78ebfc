#pragma once
// Runs an automation script through the driver, one command a line. A script error stops the run
// (exit code 2, FILE:LINE and the message on stderr); a failed expect is reported and the run goes on,
// ending with exit code 1.
#include <iosfwd>
#include <string>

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
    Driver& driver_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace eng
