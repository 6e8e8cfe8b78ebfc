#pragma once
// A writer process killed at a chosen moment: for tests that a file written crash-safely is whole
// whenever its writer dies.
#include <functional>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prefs_test {

struct KilledWriter {
    bool ready = false;  // the writer said its first write was on disk
    int status = 0;  // as waitpid gives it
    bool ok = false;  // the child could be made and waited for

    /// Forks a child that runs `writer(readyFd)` (it writes one byte to `readyFd` once its first write
    /// is on disk, then goes on writing; it must not return), waits for that byte, lets `delayUs` pass
    /// and kills the child with SIGKILL.
    static KilledWriter run(const std::function<void(int readyFd)>& writer, useconds_t delayUs) {
        KilledWriter k;
        int fds[2];
        if (pipe(fds) != 0) return k;
        const pid_t pid = fork();
        if (pid < 0) return k;
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a failed test
            close(fds[0]);
            writer(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        char byte = 0;
        k.ready = read(fds[0], &byte, 1) == 1;
        close(fds[0]);
        usleep(delayUs);
        kill(pid, SIGKILL);
        k.ok = waitpid(pid, &k.status, 0) == pid;
        return k;
    }
    /// Killed, or done with all it had to write.
    bool endedWell() const { return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0); }
};

}  // namespace prefs_test
