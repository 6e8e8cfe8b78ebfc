// Where progress lives. Every case points HOME and XDG_DATA_HOME into a temporary folder, so the real
// data folder of whoever runs the tests is never touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "engine/prefs/DataDir.h"

using prefs_test::TestFolder;
namespace fs = std::filesystem;

namespace {

// Sets (or unsets, for nullopt) an environment variable for the life of the guard.
class EnvGuard {
public:
    // The old value is copied into a string before the change, since the pointer from getenv may
    // not survive setenv. A value of nullopt removes the variable, which is not the same as
    // setting it to an empty string.
    EnvGuard(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Puts back the old value, or removes the variable if it did not exist before, so the next
    // case or test starts from the same environment.
    ~EnvGuard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set at construction.
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataDir, DefaultFollowsXdgDataHomeElseHome) {
    TestFolder dir;
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    struct Case {
        const char* name;
        std::optional<std::string> xdgValue;
        fs::path want;
    };
    // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values lead to the same
    // folder under HOME.
    const std::vector<Case> cases{
        {"XDG_DATA_HOME set", xdg, fs::path(xdg) / "dirt-rush"},
        {"XDG_DATA_HOME unset", std::nullopt, fs::path(home) / ".local/share/dirt-rush"},
        {"XDG_DATA_HOME empty", std::string(), fs::path(home) / ".local/share/dirt-rush"},
        {"XDG_DATA_HOME relative is ignored", std::string("rel/data"), fs::path(home) / ".local/share/dirt-rush"},
    };
    // HOME stays redirected for the whole loop, while the inner guard changes XDG_DATA_HOME anew
    // for each case.
    EnvGuard homeGuard("HOME", home);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnvGuard xdgGuard("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(eng::defaultDataDir("dirt-rush"), c.want);
        EXPECT_FALSE(fs::exists(c.want)) << "computing the path creates nothing";
    }
}

// Neither the xdg folder nor the one below it exists yet, so both levels have to be created.
TEST(DataDir, PrepareCreatesTheDefaultFolder) {
    TestFolder dir;
    EnvGuard homeGuard("HOME", (dir / "home").string());
    EnvGuard xdgGuard("XDG_DATA_HOME", (dir / "xdg").string());
    fs::path out;
    std::string error;
    ASSERT_TRUE(eng::prepareDataDir(std::nullopt, "dirt-rush", out, error)) << error;
    EXPECT_EQ(out, dir / "xdg" / "dirt-rush");
    EXPECT_TRUE(fs::is_directory(out));
}

TEST(DataDir, OverrideWinsAndIsMadeAbsolute) {
    TestFolder dir;
    EnvGuard xdgGuard("XDG_DATA_HOME", (dir / "xdg").string());
    fs::path out;
    std::string error;
    ASSERT_TRUE(eng::prepareDataDir(dir.path() / "given" / "deep", "dirt-rush", out, error)) << error;
    EXPECT_EQ(out, dir.path() / "given" / "deep");
    EXPECT_TRUE(fs::is_directory(out));
    // With an override given, the default location must not be created on the side.
    EXPECT_FALSE(fs::exists(dir / "xdg"));

    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    const bool ok = eng::prepareDataDir(fs::path("relative"), "dirt-rush", out, error);
    // The working directory belongs to the whole process, so it is restored before the result is
    // checked; an ASSERT failing earlier would leave later tests in the temporary folder.
    fs::current_path(cwd);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(out, dir.path() / "relative");
    EXPECT_TRUE(fs::is_directory(dir.path() / "relative"));
}

// The path is taken by a regular file, so preparing must fail, name the path in the message and
// leave the file's content alone.
TEST(DataDir, OverrideThatIsAFileFailsWithAMessage) {
    TestFolder dir;
    prefs_test::writeFile(dir / "afile", "x");
    fs::path out;
    std::string error;
    EXPECT_FALSE(eng::prepareDataDir(dir / "afile", "dirt-rush", out, error));
    EXPECT_NE(error.find("afile"), std::string::npos) << error;
    EXPECT_EQ(prefs_test::readFile(dir / "afile"), "x");
}
