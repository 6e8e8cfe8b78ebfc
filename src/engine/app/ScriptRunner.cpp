/*
 * Reads a script line by line, splits each line into words and lets the first word choose the
 * branch that checks the arguments and calls the driver. runFile loads the text for runText, which
 * keeps the line count, writes the script errors and settles the exit code; runLine does the
 * dispatch and leaves three verbs to padLine, wheelLine and mouseLine. Errors travel up as false
 * plus a text in error, often with a prefix added on the way. A failed expect goes through the
 * failed flag instead, so the run carries on.
 */
#include "engine/app/ScriptRunner.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/app/Driver.h"
#include "engine/app/ScriptLine.h"
#include "engine/core/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"
#include "engine/core/Screen.h"

namespace eng {

namespace {

// Quotes decide the type: "5" in quotes stays text, while a bare 5 goes to the literal parser.
bool literal(const ScriptWord& w, Value& v, std::string& error) {
    if (w.quoted) return v = Value(w.text), true;
    return parseValueLiteral(w.text, v, error);
}

// An operation argument: ints and floats as the operation takes them, any other word as text.
bool opArg(const ScriptWord& w, OpArg& arg, std::string& error) {
    if (w.quoted) return arg = w.text, true;
    Value v;
    if (!parseValueLiteral(w.text, v, error)) return false;
    if (auto i = v.as<int64_t>()) {
        // Checked before the cast to int, which could not hold a value such as 3000000000.
        if (*i < INT32_MIN || *i > INT32_MAX)
            return error = "the argument " + quoteInput(w.text) + " is beyond a 32-bit whole number", false;
        return arg = int(*i), true;
    }
    if (auto d = v.as<double>()) {
        // A double can be finite and still too large for a float: 1e39 is refused here, since
        // FLT_MAX is about 3.4e38.
        if (!std::isfinite(*d) || std::fabs(*d) > FLT_MAX)
            return error = "the argument " + quoteInput(w.text) + " is not a finite number within a float's range",
                   false;
        return arg = float(*d), true;
    }
    // The word parsed as some other kind of value; that value is dropped and the word goes on as
    // it was written.
    return arg = w.text, true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// pad connect ID ["NAME"] | pad disconnect ID | pad press|down|up ID BUTTON | pad axis ID AXIS VALUE
bool ScriptRunner::padLine(const std::vector<ScriptWord>& w, std::string& error) {
    static const char* kUsage =
        "pad takes 'connect ID [NAME]', 'disconnect ID', 'press|down|up ID BUTTON' or 'axis ID AXIS VALUE'";
    // Every form has at least an action and a pad number, so from here on w[1] and w[2] exist.
    if (w.size() < 3) return error = kUsage, false;
    const std::string& what = w[1].text;
    int64_t id = 0;
    if (!readWhole(w[2].text, 0, INT32_MAX, id, error)) return error = "pad takes a pad number: " + error, false;
    const int pad = int(id);
    // The name is optional and an empty string stands in for it. Each form also tests its word
    // count, so a known action with too many or too few words falls through to the usage text at
    // the end.
    if (what == "connect" && w.size() <= 4) return driver_.padConnect(pad, w.size() == 4 ? w[3].text : "", error);
    if (what == "disconnect" && w.size() == 3) return driver_.padDisconnect(pad, error);
    if (what == "press" && w.size() == 4) return driver_.padPress(pad, w[3].text, error);
    if (what == "down" && w.size() == 4) return driver_.padDown(pad, w[3].text, error);
    if (what == "up" && w.size() == 4) return driver_.padUp(pad, w[3].text, error);
    if (what == "axis" && w.size() == 5) {
        double v = 0;
        if (!readReal(w[4].text, -1, 1, v, error)) return error = "pad axis takes a value: " + error, false;
        return driver_.padAxis(pad, w[3].text, v, error);
    }
    return error = kUsage, false;
}

namespace {
// A screen point from two words, in pixels (generous bounds: points off screen are the caller's to give).
bool screenPoint(const ScriptWord& x, const ScriptWord& y, glm::vec2& at, std::string& error) {
    // Read as doubles first and narrowed after the range check; the helper's own message is kept
    // behind the prefix.
    double px = 0, py = 0;
    if (!readReal(x.text, -1e5, 1e5, px, error) || !readReal(y.text, -1e5, 1e5, py, error))
        return error = "a point takes X Y in pixels: " + error, false;
    at = {float(px), float(py)};
    return true;
}
}  // namespace

bool ScriptRunner::wheelLine(const std::vector<ScriptWord>& w, std::string& error) {
    // wheel DY [X Y]: DY whole notches, + away from the user; the pointer at X Y, else mid-screen.
    if (w.size() != 2 && w.size() != 4) return error = "wheel takes DY [X Y]", false;
    int64_t notches = 0;
    // The bounds make the later cast to int lossless.
    if (!readWhole(w[1].text, -1000, 1000, notches, error)) return error = "wheel takes notches: " + error, false;
    // Mid-screen is worked out on each call from the current screen size, and is replaced only
    // when X and Y were given.
    glm::vec2 at(float(Screen::width()) / 2, float(Screen::height()) / 2);
    if (w.size() == 4 && !screenPoint(w[2], w[3], at, error)) return false;
    return driver_.wheel(int(notches), at, error);
}

bool ScriptRunner::mouseLine(const std::vector<ScriptWord>& w, std::string& error) {
    static const char* kUsage = "mouse takes 'down X Y', 'move X Y' or 'up'";
    if (w.size() == 2 && w[1].text == "up") return driver_.mouseUp(error);
    // 'up' is accepted above with exactly two words, so 'mouse up 10 20' ends here with the usage
    // text.
    if (w.size() != 4 || (w[1].text != "down" && w[1].text != "move")) return error = kUsage, false;
    glm::vec2 at;
    if (!screenPoint(w[2], w[3], at, error)) return false;
    return w[1].text == "down" ? driver_.mouseDown(at, error) : driver_.mouseMove(at, error);
}

int ScriptRunner::runFile(const std::string& path) {
    // Binary mode leaves line endings as they are; the '\r' of a "\r\n" pair stays on the line and
    // the splitter skips it as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_ << path << ": cannot read the script\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path);
}

int ScriptRunner::runText(const std::string& text, const std::string& name) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first verb.
    std::istringstream lines(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int lineNo = 0;
    bool failed = false;
    std::vector<ScriptWord> w;
    while (std::getline(lines, line)) {
        // Counted before anything can skip the line, so blank and comment lines count too and
        // messages match the line numbers an editor shows.
        ++lineNo;
        std::string error;
        // Captures by reference and builds its text only when called, so lines that pass cost no
        // string.
        auto where = [&] { return name + ":" + std::to_string(lineNo); };
        if (!splitScriptLine(line, w, error)) {
            err_ << where() << ": " << printableLine(error) << "\n";
            return 2;
        }
        // Also what lets runLine read w[0] without a check.
        if (w.empty()) continue;
        bool ok = true;
        try {
            ok = runLine(w, where, failed, error);
        } catch (const std::exception& e) {
            // Nothing a script does may end the process: whatever escaped is this line's error.
            ok = false;
            error = std::string("failed: ") + e.what();
        }
        if (!ok) {
            err_ << where() << ": " << printableLine(error) << "\n";
            return 2;
        }
        // A command can succeed and still leave a scene error behind, so this is asked after each
        // command that ran, and the run stops without a message from here.
        if (!driver_.engine().sceneError().empty()) return 2;  // the application reports it
    }
    // Reached only when no script error ended the run; a script error after a failed expect
    // therefore gives 2, not 1.
    return failed ? 1 : 0;
}

// One chain of branches on the verb. Most put need() first and join the rest with &&, so no word
// is read before the count proves it is there, and the first failure leaves its own message in
// error.
bool ScriptRunner::runLine(const std::vector<ScriptWord>& w, const std::function<std::string()>& where, bool& failed,
                           std::string& error) {
    const std::string& verb = w[0].text;
    size_t argc = w.size() - 1;
    // Counts the words after the verb, both bounds included. With need(2, 2) and one argument the
    // message ends "takes 2 arguments, got 1"; with need(1, 2) it says "1 to 2".
    auto need = [&](size_t lo, size_t hi) {
        if (argc >= lo && argc <= hi) return true;
        error = quoteInput(verb) + " takes " +
                (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " argument" +
                (hi == 1 ? "" : "s") + ", got " + std::to_string(argc);
        return false;
    };
    bool ok = true;
    if (verb == "advance") {
        double seconds = 0;
        ok = need(1, 1);
        if (ok && !readReal(w[1].text, 0, 1e6, seconds, error)) ok = false, error = "advance takes seconds: " + error;
        if (ok) driver_.advance(seconds);
    } else if (verb == "frames") {
        int64_t n = 0;
        ok = need(1, 1);
        // The upper bound fits an int, so the cast below loses nothing.
        if (ok && !readWhole(w[1].text, 0, 10'000'000, n, error)) ok = false, error = "frames takes a count: " + error;
        if (ok) driver_.frames(int(n));
    } else if (verb == "load") {
        ok = need(1, 1) && driver_.load(w[1].text, error);
    } else if (verb == "tap") {
        ok = need(1, 1) && driver_.tap(w[1].text, error);
    } else if (verb == "hold") {
        ok = need(1, 1) && driver_.hold(w[1].text, error);
    } else if (verb == "release") {
        ok = need(1, 1) && driver_.release(w[1].text, error);
    } else if (verb == "key") {
        ok = need(1, 1) && driver_.key(w[1].text, error);
    } else if (verb == "keydown") {
        ok = need(1, 1) && driver_.keyDown(w[1].text, error);
    } else if (verb == "keyup") {
        ok = need(1, 1) && driver_.keyUp(w[1].text, error);
    } else if (verb == "pad") {
        ok = padLine(w, error);
    } else if (verb == "wheel") {
        ok = wheelLine(w, error);
    } else if (verb == "mouse") {
        ok = mouseLine(w, error);
    } else if (verb == "focus") {
        ok = need(1, 1);
        // Both words are spelled out here because the call below only asks for 'gained'; a typo
        // would otherwise count as lost.
        if (ok && w[1].text != "lost" && w[1].text != "gained") ok = false, error = "focus takes 'lost' or 'gained'";
        if (ok) ok = driver_.focus(w[1].text == "gained", error);
    } else if (verb == "type") {
        ok = need(1, 1) && driver_.type(w[1].text, error);
    } else if (verb == "call") {
        OpArg arg;
        // The second argument is optional: without it opArg is skipped and arg goes to the driver
        // as it was constructed.
        ok = need(1, 2) && (argc < 2 || opArg(w[2], arg, error)) && driver_.call(w[1].text, arg, error);
    } else if (verb == "set") {
        Value v;
        ok = need(2, 2) && literal(w[2], v, error) && driver_.set(w[1].text, v, error);
    } else if (verb == "pref") {
        if (argc >= 1 && w[1].text == "set") {
            // The count includes the word 'set' itself: 'pref set KEY int 5' has four arguments.
            ok = need(4, 4);
            if (ok) {
                const std::string& kind = w[3].text;
                if (kind == "int") {
                    int64_t n = 0;
                    if (!readWhole(w[4].text, INT32_MIN, INT32_MAX, n, error))
                        ok = false, error = "pref set ... int takes a 32-bit whole number: " + error;
                    else
                        ok = driver_.prefSet(w[2].text, Value(n), error);
                } else if (kind == "string") {
                    // The type word decides, not the quotes: 'pref set KEY string 5' stores the
                    // text 5.
                    ok = driver_.prefSet(w[2].text, Value(w[4].text), error);
                } else {
                    ok = false, error = "pref set KEY int|string VALUE";
                }
            }
        } else if (argc >= 1 && w[1].text == "delete") {
            ok = need(2, 2) && driver_.prefDelete(w[2].text, error);
        } else {
            ok = false, error = "pref takes 'set KEY int|string VALUE' or 'delete KEY'";
        }
    } else if (verb == "print") {
        Value v;
        ok = need(1, 1) && driver_.eval(w[1].text, v, error);
        // Flushed at once, so the line is out before the next command runs.
        if (ok) out_ << w[1].text << " = " << v.print() << "\n" << std::flush;
    } else if (verb == "expect") {
        // Three or four arguments pass here; which of the two is right depends on the operator and
        // is settled below.
        ok = need(3, 4);
        Value actual;
        if (ok) ok = driver_.eval(w[1].text, actual, error);
        if (ok) {
            const std::string& op = w[2].text;
            static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
            bool known = false;
            for (auto* o : ops) known |= op == o;
            double tol = 0;
            if (!known)
                ok = false, error = "unknown operator " + quoteInput(op);
            else if (op == "~=" && argc != 4)
                ok = false, error = "~= takes a tolerance after the value";
            else if (op != "~=" && argc == 4)
                ok = false, error = "only ~= takes a tolerance";
            // Safe to read w[4], as the checks above let ~= through only with four arguments. For
            // the other operators tol stays 0.
            if (ok && op == "~=" && !readReal(w[4].text, 0, DBL_MAX, tol, error))
                ok = false, error = "~= takes a tolerance: " + error;
            bool result = false;
            Value wanted;
            if (ok) ok = literal(w[3], wanted, error);
            // Two outcomes are kept apart: ok says whether the comparison could be made, result
            // whether it held.
            if (ok) ok = compareValues(actual, op, wanted, tol, result, error);
            if (ok && !result) {
                // ok stays true, so runText goes on to the next line and only the exit code
                // remembers the failure.
                failed = true;
                err_ << printableLine("expect failed at " + where() + ": " + w[1].text + " is " + actual.print() +
                                          ", wanted " + op + " " + wanted.print() +
                                          (op == "~=" ? " within " + w[4].text : ""),
                                      1000)
                     << "\n";
            }
        }
    } else if (verb == "dump") {
        ok = need(1, 1) && driver_.dump(w[1].text, error);
    } else if (verb == "screenshot") {
        ok = need(1, 1) && driver_.screenshot(w[1].text, error);
    } else {
        ok = false;
        error = "unknown verb " + quoteInput(verb);
    }
    return ok;
}

}  // namespace eng
