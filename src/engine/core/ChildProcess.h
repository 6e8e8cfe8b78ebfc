#pragma once
// The programs the game starts (the store page's opener, fontconfig's fc-match): each started
// directly, never through a shell, and given nothing of the game's but its standard input, output and
// error: no font, script, lock or pipe of the game's stays open in a child that may outlive it.
#include <string>
#include <sys/types.h>
#include <vector>

namespace eng {

class ChildProcess {
public:
    /// Starts `argv` (argv[0] looked up in PATH). False with `error` when it cannot start.
    static bool start(const std::vector<std::string>& argv, pid_t& pid, std::string& error);
    /// Runs `argv` to its end, its error output discarded, and gives what it wrote to its output
    /// (at most `maxBytes`; the rest is dropped). False with `error` when it cannot start or does
    /// not end with status 0.
    static bool output(const std::vector<std::string>& argv, size_t maxBytes, std::string& out, std::string& error);
};

}  // namespace eng
