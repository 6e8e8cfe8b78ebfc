/*
 * Checks an address against a narrow https pattern, then either logs it or hands it to an external
 * program in a child process. open() runs isAcceptable() first, so a refused address is neither
 * recorded nor launched. Mode, program and recorded addresses sit in one process-wide state, so
 * setMode() and setProgram() affect only the open() calls that follow them.
 */
#include "engine/ads/StoreOpener.h"

#include <cerrno>
#include <sys/wait.h>
#include <thread>

#include "engine/core/ChildProcess.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
struct State {
    StoreOpener::Mode mode = StoreOpener::Mode::LogOnly;
    std::vector<std::string> opened;
    std::string program = "xdg-open";
};
State& state() {
    static State s;
    return s;
}

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// True for an empty string, so the host and the package name are tested for emptiness separately,
// while a missing path passes.
bool allOf(const std::string& s, bool (*ok)(char)) {
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}
}  // namespace

void StoreOpener::setMode(Mode m) { state().mode = m; }
StoreOpener::Mode StoreOpener::mode() { return state().mode; }
const std::vector<std::string>& StoreOpener::opened() { return state().opened; }
void StoreOpener::clearOpened() { state().opened.clear(); }
void StoreOpener::setProgram(std::string program) { state().program = std::move(program); }

bool StoreOpener::isAcceptable(const std::string& address) {
    static const std::string scheme = "https://";
    if (address.size() > 2048 || address.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = address.substr(scheme.size());
    std::string query;
    if (auto q = rest.find('?'); q != std::string::npos) {
        query = rest.substr(q + 1);
        rest.resize(q);
        static const std::string id = "id=";
        if (query.compare(0, id.size(), id) != 0) return false;
        // For "host/app?id=a.b" the name is "a.b"; "id=a.b&x=1" fails, since neither "&" nor "="
        // may occur in it.
        const std::string name = query.substr(id.size());
        if (name.empty() || !allOf(name, [](char c) { return isAlnum(c) || c == '.' || c == '_'; })) return false;
    }
    const auto slash = rest.find('/');
    // Without a slash the count is npos and the host takes all of rest. A port or user name is
    // refused, as ":" and "@" are outside the host's set.
    const std::string host = rest.substr(0, slash);
    const std::string path = slash == std::string::npos ? "" : rest.substr(slash);
    if (host.empty() || host.front() == '.' || host.front() == '-' ||
        !allOf(host, [](char c) { return isAlnum(c) || c == '.' || c == '-'; }))
        return false;
    // Single dots pass the character check below, so a run of two needs its own test.
    if (path.find("..") != std::string::npos) return false;
    return allOf(path, [](char c) { return isAlnum(c) || c == '/' || c == '.' || c == '_' || c == '-'; });
}

bool StoreOpener::open(const std::string& address) {
    if (!isAcceptable(address)) {
        // The address came from set-up data: say what was refused, without letting odd bytes through.
        std::string shown;
        // Bytes from 0x80 up become "?" whether char is signed or not.
        for (char c : address.substr(0, 200)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
        log().warn("store: refused to open \"{}\": not an https store address with a plain package name", shown);
        return false;
    }
    State& s = state();
    s.opened.push_back(address);
    if (s.mode == Mode::LogOnly) {
        log().info("store: would open {}", address);
        return true;
    }
    // Started directly: the address is one argument, no shell ever sees it.
    pid_t pid = 0;
    std::string error;
    if (!ChildProcess::start({s.program, address}, pid, error)) {
        log().warn("store: {} for {}", error, address);
        return false;
    }
    log().info("store: opening {}", address);
    // Reap the opener when it ends, so it leaves no zombie behind; the game never waits for it.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only that failure is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace eng
