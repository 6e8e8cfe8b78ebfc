/*
 * Drives an engine by text: expressions, writes and op calls go through Driver, whole scripts
 * through ScriptRunner, and the word splitter and value printing are tried on their own. The
 * fixture loads a small Menu scene whose Board carries fields of several shapes, and the tests
 * reach them by path. Board's static members live outside the scene and are shared between tests,
 * so a test that changes a plain one has to put it back. Script tests compare return codes as well
 * as text: 1 after a failed expectation, 2 after a script error.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Driver.h"
#include "engine/app/ScriptLine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

enum class Mode { two, four, six };
ENGINE_ENUM_NAMES(Mode, "two", "four", "six")

struct Row {
    std::string name;
    float time = 0;
    // The names given here are what a path uses after a list index, as in rows[0].time.
    void inspect(Inspector& in) {
        in("name", name);
        in("time", time);
    }
};

class Board : public Behaviour {
    ENGINE_BEHAVIOUR(Board)
public:
    // Set in onCreate, so it points at the Board of the latest load. Leaving the scene ends
    // exists(), yet plain fields can still be read through it.
    static inline InstanceRef<Board> _instance;
    static inline bool cameFromMenu = false;
    int racers = 4;
    Mode mode = Mode::four;
    // 61.25 is exact in binary and 0.1 is not, so the two times check both a plain print and a
    // shortened one.
    std::vector<Row> rows{{"Varok", 61.25f}, {"Zed", 0.1f}};
    std::vector<Handle<SceneObject>> slots;
    std::string label = "say \"hi\"\n";
    Color tint = Color::bytes(255, 128, 0, 255);

    void onCreate() override { _instance = this; }
    void Grow(int n) { racers += n; }
    // Grow becomes callable as Board.Grow. Statics go through their own inspector because they are
    // addressed by type, as in Board::cameFromMenu, without an instance.
    static void describe(TypeBuilder<Board>& t) {
        t.op("Grow", &Board::Grow);
        t.statics([](Inspector& in) {
            in("_instance", _instance);
            in("cameFromMenu", cameFromMenu);
        });
    }
    void inspect(Inspector& in) override {
        in("racers", racers);
        in("mode", mode);
        in("rows", rows);
        in("slots", slots);
        in("label", label);
        in("tint", tint);
    }
};

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override {
        e.registerScene("Menu", [this] {
            auto* canvas = e.world().create("Canvas");
            auto* board = e.world().create("Board", canvas);
            auto* b = board->add<Board>();
            // Three siblings share one name, so Slot#N has to count them. Counting starts at zero:
            // Slot#2 is the last and Slot#3 fails.
            for (int i = 0; i < 3; ++i) b->slots.push_back(e.world().create("Slot", board));
        });
        e.registerScene("Race", [this] { e.world().create("Track"); });
        e.loadSceneNow("Menu");
    }
    // Must stay above the driver, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    Engine e;
    Driver d{e};
};

TEST_F(DriverFixture, ExpressionsReadFieldsRecordsListsAndProperties) {
    struct Case {
        const char* expr;
        const char* printed;
    };
    // A slash walks down the hierarchy, @ picks a component by type, a dot reads a field, a colon
    // reads an object property and a double colon reads a static.
    const Case cases[] = {
        {"Board.racers", "4"},
        {"Canvas/Board.racers", "4"},
        {"Canvas/Board@Board.mode", "four"},
        {"Board.rows[0].name", "\"Varok\""},
        {"Board.rows[0].time", "61.25"},
        {"Board.rows[1].time", "0.1"},
        {"Board.rows.size", "2"},
        {"Board.slots[2]:path", "\"Canvas/Board/Slot\""},
        {"Board.slots.size", "3"},
        {"Board.slots[1]:position", "(0, 0, 0)"},
        {"Board.label", "\"say \\\"hi\\\"\\n\""},
        {"Board.tint", "(255, 128, 0, 255)"},
        {"Board:active", "true"},
        {"Board::cameFromMenu", "false"},
        {"Board::_instance.racers", "4"},
        {"Slot#2:name", "\"Slot\""},
        {"scene", "\"Menu\""},
    };
    for (auto& c : cases) {
        Value v;
        std::string err;
        ASSERT_TRUE(d.eval(c.expr, v, err)) << c.expr << ": " << err;
        EXPECT_EQ(v.print(), c.printed) << c.expr;
    }
    const char* bad[] = {"Nope.x",          "Board.nope", "Board.rows[5]", "Board.rows[0].nope",
                         "Board@Missing.x", "Missing::x", "Board:nothing", "Slot#3:name"};
    for (auto* b : bad) {
        Value v;
        // Declared inside the loop so that a message left by an earlier expression cannot satisfy
        // the check for a non-empty one.
        std::string err;
        EXPECT_FALSE(d.eval(b, v, err)) << b;
        EXPECT_FALSE(err.empty()) << b;
    }
}

TEST_F(DriverFixture, ProcessWideReferenceOutlivesItsSceneForPlainFields) {
    std::string err;
    ASSERT_TRUE(d.set("Board.racers", Value(6), err)) << err;
    ASSERT_TRUE(d.call("Board.Grow", OpArg{1}, err)) << err;
    ASSERT_TRUE(d.load("Race", err)) << err;
    // 6 written plus 1 from Grow gives 7, read through the static after Race has replaced the
    // scene that held the Board.
    EXPECT_EQ(d.get("Board::_instance.racers").print(), "7");
    EXPECT_FALSE(Board::_instance.exists());
    EXPECT_FALSE(d.exists("Board"));
}

TEST_F(DriverFixture, SetWritesFieldsRecordsEnumsAndProperties) {
    std::string err;
    ASSERT_TRUE(d.set("Board.mode", Value("six"), err)) << err;
    // A list has to be indexed before a field name; without an index the write is refused.
    ASSERT_TRUE(d.set("Board.rows.x", Value(1), err) == false);
    ASSERT_TRUE(d.set("Board:position", Value(glm::vec3(1, 2, 3)), err)) << err;
    ASSERT_TRUE(d.set("Board::cameFromMenu", Value(true), err)) << err;
    EXPECT_EQ(d.get("Board.mode").print(), "six");
    // The slot was not moved itself: it is a child of Board, so its position follows the parent to
    // (1, 2, 3).
    EXPECT_EQ(d.get("Board.slots[0]:position").print(), "(1, 2, 3)");
    EXPECT_TRUE(Board::cameFromMenu);
    // The static outlives this fixture, and the expression test expects to read false.
    Board::cameFromMenu = false;
    EXPECT_FALSE(d.set("Board.nothing", Value(1), err));
    EXPECT_FALSE(d.call("Board.Fly", {}, err));
}

TEST(ScriptLine, SplitsWordsQuotesEscapesVectorsAndComments) {
    std::vector<ScriptWord> w;
    std::string err;
    // The splitter receives a quoted word with escaped quote, backslash and newline. The escapes
    // are resolved, the spaces inside the quotes stay, and the trailing note is dropped, which
    // leaves two words.
    ASSERT_TRUE(splitScriptLine("type \"a b\\\"c\\\\d\\n\"  # note", w, err));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].text, "a b\"c\\d\n");
    EXPECT_TRUE(w[1].quoted);
    ASSERT_TRUE(splitScriptLine("expect Bike#2:position ~= (1, 2, 3) 0.5", w, err));
    // The # inside Bike#2 does not start a comment, and the parentheses keep the vector together
    // as one word in spite of its spaces.
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[1].text, "Bike#2:position");
    EXPECT_EQ(w[3].text, "(1, 2, 3)");
    EXPECT_FALSE(splitScriptLine("type \"open", w, err));
    EXPECT_FALSE(splitScriptLine("type \"bad \\q\"", w, err));
}

TEST_F(DriverFixture, ScriptReportsFailedExpectsAndStopsOnErrors) {
    std::ostringstream out, errs;
    ScriptRunner r(d, out, errs);
    EXPECT_EQ(r.runText("print Board.racers\nexpect Board.racers == 5\nexpect Board.racers >= 4\n", "s.txt"), 1);
    EXPECT_EQ(out.str(), "Board.racers = 4\n");
    EXPECT_EQ(errs.str(), "expect failed at s.txt:2: Board.racers is 4, wanted == 5\n");
    errs.str("");
    EXPECT_EQ(r.runText("frames 2\nexpect Board.mode == four\nbogus\nprint Board.racers\n", "t.txt"), 2);
    EXPECT_EQ(errs.str(), "t.txt:3: unknown verb 'bogus'\n");
    errs.str("");
    // 61.25 is within 0.5 of 61, so the first line passes; the second lacks the tolerance, which
    // is a script error (2) and not a failed expectation (1).
    EXPECT_EQ(r.runText("expect Board.rows[0].time ~= 61 0.5\nexpect Board.rows[0].time ~= 61\n", "u.txt"), 2);
    EXPECT_NE(errs.str().find("u.txt:2: ~= takes a tolerance"), std::string::npos);
}

TEST(ValuePrinting, FloatsReadBackExactlyAndTextIsJsonQuoted) {
    EXPECT_EQ(Value(0.1f).print(), "0.1");
    // Eight digits are needed here to read back the same float, while 0.1f gets by with one.
    EXPECT_EQ(Value(1.0f / 3.0f).print(), "0.33333334");
    EXPECT_EQ(Value(152.6f).print(), "152.6");
    EXPECT_EQ(Value(-3).print(), "-3");
    EXPECT_EQ(Value(std::string("tab\t\x01")).print(), "\"tab\\t\\u0001\"");
    EXPECT_EQ(Value(ValueList{Value(1), Value("a")}).print(), "[1, \"a\"]");
}

}  // namespace
