#include "engine/app/ScriptRunner.h"

#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/app/Driver.h"
#include "engine/app/ScriptLine.h"

namespace eng {

namespace {

Value literal(const ScriptWord& w) {
    if (w.quoted) return Value(w.text);
    Value v;
    parseValueLiteral(w.text, v);
    return v;
}

OpArg opArg(const ScriptWord& w) {
    if (w.quoted) return w.text;
    Value v;
    parseValueLiteral(w.text, v);
    if (auto i = v.as<int64_t>()) return int(*i);
    if (auto d = v.as<double>()) return float(*d);
    return w.text;
}

bool isNumber(const std::string& s) {
    Value v;
    return parseValueLiteral(s, v) && (v.is<int64_t>() || v.is<double>());
}

}  // namespace

int ScriptRunner::runFile(const std::string& path) {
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
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    bool failed = false;
    std::vector<ScriptWord> w;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::string error;
        auto where = [&] { return name + ":" + std::to_string(lineNo); };
        if (!splitScriptLine(line, w, error)) {
            err_ << where() << ": " << error << "\n";
            return 2;
        }
        if (w.empty()) continue;
        const std::string& verb = w[0].text;
        size_t argc = w.size() - 1;
        auto need = [&](size_t lo, size_t hi) {
            if (argc >= lo && argc <= hi) return true;
            error = "'" + verb + "' takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                    " argument" + (hi == 1 ? "" : "s") + ", got " + std::to_string(argc);
            return false;
        };
        bool ok = true;
        if (verb == "advance") {
            ok = need(1, 1);
            if (ok && (!isNumber(w[1].text) || std::stod(w[1].text) < 0 || std::stod(w[1].text) > 1e6)) {
                ok = false;
                error = "advance takes seconds, got '" + w[1].text + "'";
            }
            if (ok) driver_.advance(std::stod(w[1].text));
        } else if (verb == "frames") {
            ok = need(1, 1);
            if (ok && (w[1].text.empty() || w[1].text.size() > 7 ||
                       w[1].text.find_first_not_of("0123456789") != std::string::npos)) {
                ok = false;
                error = "frames takes a whole number, got '" + w[1].text + "'";
            }
            if (ok) driver_.frames(std::stoi(w[1].text));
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
        } else if (verb == "type") {
            ok = need(1, 1) && driver_.type(w[1].text, error);
        } else if (verb == "call") {
            ok = need(1, 2) && driver_.call(w[1].text, argc == 2 ? opArg(w[2]) : OpArg{}, error);
        } else if (verb == "set") {
            ok = need(2, 2) && driver_.set(w[1].text, literal(w[2]), error);
        } else if (verb == "pref") {
            if (argc >= 1 && w[1].text == "set") {
                ok = need(4, 4);
                if (ok) {
                    const std::string& kind = w[3].text;
                    if (kind == "int") {
                        Value v = literal(w[4]);
                        if (!v.is<int64_t>()) ok = false, error = "pref set ... int takes a whole number";
                        else if (*v.as<int64_t>() < INT32_MIN || *v.as<int64_t>() > INT32_MAX)
                            ok = false, error = "pref set ... int takes a 32-bit value";
                        else ok = driver_.prefSet(w[2].text, v, error);
                    } else if (kind == "string") {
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
            if (ok) out_ << w[1].text << " = " << v.print() << "\n" << std::flush;
        } else if (verb == "expect") {
            ok = need(3, 4);
            Value actual;
            if (ok) ok = driver_.eval(w[1].text, actual, error);
            if (ok) {
                const std::string& op = w[2].text;
                static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
                bool known = false;
                for (auto* o : ops) known |= op == o;
                double tol = 0;
                if (!known) ok = false, error = "unknown operator '" + op + "'";
                else if (op == "~=" && (argc != 4 || !isNumber(w[4].text)))
                    ok = false, error = "~= takes a tolerance after the value";
                else if (op != "~=" && argc == 4)
                    ok = false, error = "only ~= takes a tolerance";
                if (ok && op == "~=") tol = std::stod(w[4].text);
                bool result = false;
                Value wanted = literal(w[3]);
                if (ok) ok = compareValues(actual, op, wanted, tol, result, error);
                if (ok && !result) {
                    failed = true;
                    err_ << "expect failed at " << where() << ": " << w[1].text << " is " << actual.print()
                         << ", wanted " << op << " " << wanted.print() << (op == "~=" ? " within " + w[4].text : "")
                         << "\n";
                }
            }
        } else if (verb == "dump") {
            ok = need(1, 1) && driver_.dump(w[1].text, error);
        } else if (verb == "screenshot") {
            ok = need(1, 1) && driver_.screenshot(w[1].text, error);
        } else {
            ok = false;
            error = "unknown verb '" + verb + "'";
        }
        if (!ok) {
            err_ << where() << ": " << error << "\n";
            return 2;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace eng
