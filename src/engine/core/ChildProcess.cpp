/*
 * Starts programs with posix_spawnp, either leaving the child to the caller by its pid or
 * collecting its output through a pipe and waiting for its end. Both ways share one spawn helper,
 * which limits the descriptors the child inherits.
 */
#include "engine/core/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace eng {
namespace {

// Spawns with the descriptors from 3 up closed in the child; `stdoutFd`, when set, becomes its
// output and its error output goes nowhere.
bool spawn(const std::vector<std::string>& argv, int stdoutFd, pid_t& pid, std::string& error) {
    if (argv.empty()) return error = "no program to start", false;
    // The argument array needs writable char pointers, so they point into a copy that outlives the
    // spawn call.
    std::vector<std::string> args = argv;
    std::vector<char*> ptrs;
    ptrs.reserve(args.size() + 1);
    for (auto& a : args) ptrs.push_back(a.data());
    ptrs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // File actions run in the order added, so the pipe is already duplicated onto 1 when its
    // original descriptor is closed.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const int rc = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, ptrs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error number directly, so errno is not consulted.
    if (rc != 0) return error = "cannot start " + argv[0] + ": " + std::strerror(rc), false;
    return true;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

}  // namespace

bool ChildProcess::start(const std::vector<std::string>& argv, pid_t& pid, std::string& error) {
    return spawn(argv, -1, pid, error);
}

bool ChildProcess::output(const std::vector<std::string>& argv, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return error = std::string("cannot make a pipe: ") + std::strerror(errno), false;
    pid_t pid = 0;
    const bool started = spawn(argv, fds[1], pid, error);
    ::close(fds[1]);
    if (!started) {
        ::close(fds[0]);
        return false;
    }
    char buf[4096];
    for (;;) {
        // The parent's write end is closed by now; were it open, this read would never report the
        // end of the output.
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // With maxBytes 10 and 8 bytes held, only 2 more are kept. Reading goes on past the limit
        // so that the child does not block on a full pipe.
        out.append(buf, std::min(size_t(n), maxBytes - std::min(maxBytes, out.size())));
    }
    ::close(fds[0]);
    const int status = waitFor(pid);
    // Death by a signal counts as failure too, and `out` then still holds what was read.
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return error = argv[0] + " did not end well", false;
    return true;
}

}  // namespace eng
