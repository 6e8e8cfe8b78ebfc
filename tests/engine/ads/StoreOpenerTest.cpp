/*
 * Checks which addresses the store opener accepts and how it hands an accepted one to another
 * program. The first two tests start nothing: they look at the address check and at the list of
 * opened addresses. The others put a temporary folder of small scripts on PATH, let the opener
 * start one, and judge the result by the files it writes there. Mode, program and opened list are
 * static and shared by all tests, so whatever a test changes has to be put back for the next one.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <thread>
#include <unistd.h>

#include "engine/ads/StoreOpener.h"

namespace {
namespace fs = std::filesystem;
using eng::StoreOpener;

// Many refused addresses differ from an accepted one in a single detail: the underscore in
// DirtRush_Games passes, while the hyphen in com.dirt-rush does not. An address without a query,
// on another host, is accepted too.
TEST(StoreOpener, AcceptsOnlyHttpsStoreAddressesWithAPlainPackageName) {
    struct Case {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.dirtrush.racing", true},
        {"https://play.google.com/store/apps/dev?id=DirtRush_Games", true},
        {"https://example.org/", true},
        {"http://play.google.com/store/apps/details?id=com.dirtrush", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
        {"https://play.google.com/store/apps/details?id=", false},
        {"https://play.google.com/store/apps/details?id=com.dirt-rush", false},
        {"https://play.google.com/store/apps/details?id=com.x;rm -rf ~", false},
        {"https://play.google.com/store/apps/details?id=$(touch pwned)", false},
        {"https://play.google.com/store/apps/details?id=`id`", false},
        {"https://play.google.com/store/apps/details?id=a&b=c", false},
        {"https://play.google.com/store/apps/details?id=a\nb", false},
        {"https://play.google.com/store/apps/details?id=a'b", false},
        {"https://play.google.com/store/apps/details?id=a b", false},
        {"https://play.google.com/store/apps/details?x=com.dirtrush", false},
        {"https://-evil.example/", false},
        {"https://user@host/", false},
        {"https://host/../etc", false},
        {"https://host/a b", false},
        {"--help", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StoreOpener::isAcceptable(c.address), c.ok) << c.address;
}

TEST(StoreOpener, LogsInsteadOfStartingAProgramWhenOnlyLogging) {
    StoreOpener::setMode(StoreOpener::Mode::LogOnly);
    // The list is static, so entries of earlier tests would spoil the count below.
    StoreOpener::clearOpened();
    // No program exists at this path, yet the good address still returns true: in this mode the
    // answer does not depend on a program that can be started.
    StoreOpener::setProgram("/nonexistent/opener");
    EXPECT_TRUE(StoreOpener::open("https://play.google.com/store/apps/details?id=com.dirtrush.racing"));
    EXPECT_FALSE(StoreOpener::open("https://play.google.com/store/apps/details?id=$(reboot)"));
    ASSERT_EQ(StoreOpener::opened().size(), 1u);
    EXPECT_EQ(StoreOpener::opened()[0], "https://play.google.com/store/apps/details?id=com.dirtrush.racing");
    // The launching tests never set a program themselves; they need this name to find their script
    // through PATH.
    StoreOpener::setProgram("xdg-open");
}

/// A folder on PATH with a stand-in opener that records its arguments, and stand-in shells that
/// would leave a mark if anything ran them.
class LaunchedOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // removing it first clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("dirtrush-opener-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Writes two lines, the number of arguments and then the first one, so an address split in
        // two would show as a count above 1.
        script("xdg-open", "printf '%s\\n' \"$#\" \"$1\" > '" + (dir / "args").string() + "'");
        for (const char* shell : {"sh", "bash", "dash"}) script(shell, "touch '" + (dir / "shell-ran").string() + "'");
        // Building a string from a null pointer is undefined, so an unset PATH is stored as empty
        // text.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // PATH is replaced, not extended, so a program looked up by name can only come from this
        // folder.
        setenv("PATH", dir.c_str(), 1);
        StoreOpener::setMode(StoreOpener::Mode::Launch);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        // Back to logging, so that a later test cannot start a real program.
        StoreOpener::setMode(StoreOpener::Mode::LogOnly);
        fs::remove_all(dir);
    }
    void script(const char* name, const std::string& body) {
        const fs::path p = dir / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(p, fs::perms::owner_all);
    }
    /// The opener's recorded arguments, once it has run (empty when it never ran).
    std::string recorded() {
        // The opener runs as a process of its own, so its file is polled for, up to 200 times 10
        // ms, or about 2 s. A shell creates the output file before filling it, hence the short
        // extra wait before reading.
        for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(dir / "args");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path dir;
    std::string oldPath;
};

TEST_F(LaunchedOpener, StartsTheOpenerDirectlyWithTheAddressAsItsOnlyArgument) {
    const std::string address = "https://play.google.com/store/apps/details?id=com.dirtrush.racing";
    ASSERT_TRUE(StoreOpener::open(address));
    EXPECT_EQ(recorded(), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(dir / "shell-ran")) << "no shell was looked up to start it";
}

TEST_F(LaunchedOpener, RefusesABadAddressWithoutStartingAnything) {
    const fs::path mark = dir / "pwned";
    // The part before the semicolon would pass alone, so it is the rest that gets the address
    // refused.
    EXPECT_FALSE(StoreOpener::open("https://play.google.com/store/apps/details?id=x;touch " + mark.string()));
    EXPECT_FALSE(StoreOpener::open("https://play.google.com/store/apps/details?id=$(touch " + mark.string() + ")"));
    // A file that should not appear cannot be waited for; this pause gives a program started by
    // mistake time to leave its trace.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "args"));
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_FALSE(fs::exists(dir / "shell-ran"));
}

TEST_F(LaunchedOpener, TheOpenerGetsNoneOfTheGamesOpenFiles) {
    // A descriptor the game holds without close-on-exec (as libraries' files often are): the opener,
    // which may outlive the game, must not hold it.
    const int fd = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    // A descriptor made by dup2 has close-on-exec off, so a started program would inherit it. The
    // high number sets it apart from those the script opens itself.
    ASSERT_EQ(::dup2(fd, 200), 200);
    script("xdg-open", "/bin/ls /proc/$$/fd > '" + (dir / "fds").string() + "'; printf '%s\\n' \"$#\" \"$1\" > '" +
                           (dir / "args").string() + "'");
    const std::string address = "https://play.google.com/store/apps/details?id=com.dirtrush.racing";
    ASSERT_TRUE(StoreOpener::open(address));
    EXPECT_EQ(recorded(), "1\n" + address + "\n");
    ::close(200);
    ::close(fd);
    std::ifstream in(dir / "fds");
    std::vector<int> open;
    for (int n; in >> n;) open.push_back(n);
    // An empty list would let the check below pass without having looked at anything.
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(std::count(open.begin(), open.end(), 200), 0) << "the game's descriptor reached the opener";
}

}  // namespace
