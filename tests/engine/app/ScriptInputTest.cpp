// Hostile and mistaken numbers in scripts: each is a script error with FILE:LINE (exit code 2), never an
// exception out of the runner, and a refused value leaves the field as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/app/Driver.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

using namespace eng;

namespace {

enum class Gear { low, high };
// These names are also the choices that the refusal lists. A number is accepted if it matches an
// enumerator, so 0 sets low while 7 is refused.
ENGINE_ENUM_NAMES(Gear, "low", "high")

class Gauge : public Behaviour {
    ENGINE_BEHAVIOUR(Gauge)
public:
    int count = 3;
    // The narrow and the unsigned field have their own limits, -128 to 127 and 0 to 4294967295,
    // which the refusal has to quote in place of those of int.
    int8_t small = 4;
    uint32_t unsignedCount = 5;
    float level = 0.5f;
    double precise = 0.25;
    bool on = true;
    Gear gear = Gear::low;
    glm::vec3 offset{1, 2, 3};
    // Adds up the arguments of Bump and does not count calls: one call with 2 leaves 2.
    int calls = 0;
    std::vector<int> marks{1, 2};
    void Bump(int n) { calls += n; }
    static void describe(TypeBuilder<Gauge>& t) { t.op("Bump", &Gauge::Bump); }
    // Keep these names in step with the list in readFieldsText; a field missing there could be
    // changed by a refused line without the test noticing.
    void inspect(Inspector& in) override {
        in("count", count);
        in("small", small);
        in("unsignedCount", unsignedCount);
        in("level", level);
        in("precise", precise);
        in("on", on);
        in("gear", gear);
        in("offset", offset);
        in("calls", calls);
        in("marks", marks);
    }
};

class ScriptInput : public ::testing::Test {
protected:
    void SetUp() override {
        e.registerScene("Panel", [this] { e.world().create("Dial")->add<Gauge>(); });
        e.loadSceneNow("Panel");
    }
    // Both streams are emptied first, so they hold the output of the latest run alone. The runner
    // is new each time, but the driver and engine are the fixture's, so field values carry over
    // from one run to the next.
    int run(const std::string& text) {
        out.str("");
        errs.str("");
        ScriptRunner r(d, out, errs);
        return r.runText(text, "s.txt");
    }
    // Joins the printed fields into one string, so that a single comparison shows whether a
    // refused line touched one of them.
    std::string readFieldsText() {
        std::string s;
        for (const char* f :
             {"count", "small", "unsignedCount", "level", "precise", "on", "gear", "offset", "calls", "marks"})
            s += d.get(std::string("Gauge.") + f).print() + " ";
        return s;
    }
    // Declared before the driver, which is built from it and must be destroyed first.
    Engine e;
    Driver d{e};
    std::ostringstream out, errs;
};

TEST_F(ScriptInput, BadNumbersAreScriptErrorsThatNameTheLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    // The numbers sit past different limits: 99999999999 does not fit 32 bits, 1e400 overflows a
    // double, 1e300 fits a double but not a float, and 1e39 is just past the float maximum of
    // about 3.4e38. At the small end, 1e-310 is below the smallest normal double.
    const Case cases[] = {
        {"advance 1e-310", "advance takes seconds"},
        {"advance nan", "not a finite number"},
        {"advance inf", "not a finite number"},
        {"advance -1", "out of range"},
        {"advance 1e400", "out of range"},
        {"frames 99999999999", "out of range"},
        {"frames 2.5", "not a whole number"},
        {"expect time ~= 0 1e-310", "~= takes a tolerance"},
        {"expect time ~= 0 nan", "not a finite number"},
        {"expect time == 1e400", "out of range"},
        {"print Dial#99999999999.count", "out of range"},
        {"print Gauge#99999999999999999999.count", "out of range"},
        {"print Gauge.marks[99999999999999999999]", "index"},
        {"print Gauge.marks[-1]", "index"},
        {"load 99999999999", "no scene with build index"},
        {"load 99999999999999999999999", "no scene with build index"},
        {"pref set k int 99999999999", "32-bit"},
        {"pref set k int 1.5", "32-bit"},
        {"call Gauge.Bump 99999999999", "32-bit"},
        {"call Gauge.Bump 1e300", "float"},
        // A value that does not fit the field is refused, never converted.
        {"set Gauge.count 1e300", "Gauge.count takes a whole number from -2147483648 to 2147483647"},
        {"set Gauge.count 99999999999", "takes a whole number"},
        {"set Gauge.count nan", "takes a whole number"},
        {"set Gauge.small 300", "from -128 to 127"},
        {"set Gauge.unsignedCount -1", "from 0 to 4294967295"},
        {"set Gauge.level 1e300", "takes a number from -1000000 to 1000000, got 1e+300"},
        {"set Gauge.level inf", "takes a number from -1000000 to 1000000, got inf"},
        {"set Gauge.precise nan", "takes a number from -1000000 to 1000000, got nan"},
        {"set Gauge.on nan", "true or false"},
        {"set Gauge.gear 7", "takes one of low, high"},
        {"set Gauge.gear reverse", "takes one of low, high"},
        {"set Gauge.offset (nan, 0, 0)", "takes a vector (x, y, z) of numbers from -1000000 to 1000000"},
        {"set Gauge.offset (1e300, 0, 0)", "beyond the range of a float"},
        {"set Dial:position (1e39, 0, 0)", "beyond the range of a float"},
        {"set Gauge.count (1, 2, 300, 4)", "colour"},
    };
    // Taken once for the whole table: since no case may change a field, the same snapshot serves
    // them all.
    const std::string before = readFieldsText();
    for (const auto& c : cases) {
        EXPECT_EQ(run(std::string("frames 1\n") + c.line + "\n"), 2) << c.line;
        const std::string said = errs.str();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with test.
        EXPECT_EQ(said.rfind("s.txt:2: ", 0), 0u) << c.line << " -> " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.line << " -> " << said;
        // One newline means one message: the input caused no second report and did not break the
        // first over several lines.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;
        EXPECT_EQ(readFieldsText(), before) << c.line << " changed a field";
    }
}

TEST_F(ScriptInput, GoodValuesStillWrite) {
    // Values at the edge of what is accepted: -128 is the lowest int8_t, 0 is taken both as an
    // enumerator and as false, and advancing by zero seconds is allowed. The gear goes to high and
    // then by number back to low, so the final low comes from the second write.
    ASSERT_EQ(run("set Gauge.count -7\nset Gauge.small -128\nset Gauge.level 1e-40\nset Gauge.gear high\n"
                  "set Gauge.gear 0\nset Gauge.offset (4, 5, 6)\nset Gauge.on 0\ncall Gauge.Bump 2\nadvance 0\n"
                  "expect time ~= 0 0.5\n"),
              0)
        << errs.str();
    EXPECT_EQ(d.get("Gauge.count").print(), "-7");
    EXPECT_EQ(d.get("Gauge.small").print(), "-128");
    EXPECT_EQ(d.get("Gauge.gear").print(), "low");
    EXPECT_EQ(d.get("Gauge.offset").print(), "(4, 5, 6)");
    EXPECT_EQ(d.get("Gauge.on").print(), "false");
    EXPECT_EQ(d.get("Gauge.calls").print(), "2");
    // 1e-40 is below the smallest normal float, about 1.2e-38, but a subnormal float can hold it,
    // so it must not be refused or flushed to zero.
    EXPECT_GT(d.number("Gauge.level"), 0.0);
}

TEST_F(ScriptInput, MessagesQuoteAShortEscapedPrefixOfTheInput) {
    // Ten million letters after the five of bogus make the 10000005 bytes that the message
    // reports, while the message itself stays under 200 characters.
    const std::string huge(10'000'000, 'q');  // NOLINT(bugprone-string-constructor): a huge input on purpose
    EXPECT_EQ(run("bogus" + huge + "\n"), 2);
    EXPECT_LT(errs.str().size(), 200u);
    EXPECT_NE(errs.str().find("(10000005 bytes)"), std::string::npos) << errs.str();

    // The word holds a terminal escape sequence, a bell and a byte that is not ASCII. Printed raw,
    // the sequence could retitle the user's terminal, so the message must show such bytes as \x1B,
    // \x07 and \xFF.
    EXPECT_EQ(run("frob\x1b]0;title\x07\xff tail\n"), 2);
    EXPECT_EQ(errs.str(), "s.txt:1: unknown verb 'frob\\x1B]0;title\\x07\\xFF'\n");
    EXPECT_EQ(run("print Dial" + huge + ".count\n"), 2);
    EXPECT_LT(errs.str().size(), 200u);
}

TEST_F(ScriptInput, AByteOrderMarkStartsAScriptQuietly) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow: the f of frames would otherwise become part of \xBF.
    EXPECT_EQ(run("\xEF\xBB\xBF"
                  "frames 1\nexpect Gauge.count == 3\n"),
              0)
        << errs.str();
    // Only at the very start: anywhere else it is part of a word.
    EXPECT_EQ(run("frames 1\n\xEF\xBB\xBF"
                  "frames 1\n"),
              2);
}

}  // namespace

TEST_F(ScriptInput, WheelAndMouseVerbsReachTheInputHooks) {
    std::vector<std::string> heard;
    // The hooks record what reaches them as text. They hold references to the local list, so
    // scripts that use them have to run before this test returns. The int casts cut fractions off:
    // 7.5 is heard as 7.
    d.hooks().wheel = [&](int n, glm::vec2 at) {
        heard.push_back("wheel " + std::to_string(n) + " " + std::to_string(int(at.x)) + "," +
                        std::to_string(int(at.y)));
    };
    // A move arrives through this same hook as another call with down set and a new point; the
    // release is recorded without its point.
    d.hooks().mouse = [&](bool down, glm::vec2 at) {
        heard.push_back(down ? "down " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) : "up");
    };
    // Has to come before the script, since a wheel without a point lands in the middle of the
    // screen: 800 by 600 gives 400,300.
    Screen::setSize(800, 600);
    EXPECT_EQ(run("wheel 2\nwheel -3 10 20\nmouse down 5 6\nmouse move 7.5 8\nmouse up\n"), 0) << errs.str();
    const std::vector<std::string> want = {"wheel 2 400,300", "wheel -3 10,20", "down 5,6", "down 7,8", "up"};
    EXPECT_EQ(heard, want);

    struct Case {
        const char* line;
        const char* says;
    };
    // Besides bad numbers, these cover missing arguments and wrong order: a move or a release
    // needs an earlier press, and here the button is up when each line runs.
    const Case cases[] = {
        {"wheel", "wheel takes DY [X Y]"},
        {"wheel 1 2", "wheel takes DY [X Y]"},
        {"wheel 1.5", "not a whole number"},
        {"wheel 5000", "out of range"},
        {"wheel 1 nan 0", "a point takes X Y"},
        {"mouse move 1 2", "the mouse button is not down"},
        {"mouse up", "the mouse button is not down"},
        {"mouse down 1", "mouse takes"},
        {"mouse press 1 2", "mouse takes"},
        {"mouse down 1 1e300", "a point takes X Y"},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that the last check proves the refused line was stopped before
        // it reached a hook.
        heard.clear();
        EXPECT_EQ(run(std::string(c.line) + "\n"), 2) << c.line;
        EXPECT_NE(errs.str().find(c.says), std::string::npos) << c.line << " -> " << errs.str();
        EXPECT_TRUE(heard.empty()) << c.line;
    }
}
