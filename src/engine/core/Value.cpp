/*
 * Turns dynamic values into text, reads them back from script literals and compares them. Printing
 * visits the stored alternative and recurses through lists and records. Parsing tries keywords,
 * then parentheses, then numbers, and keeps the rest as text. Comparison tries numbers, text and
 * vectors in turn and falls back on the printed form, so a change to print can also change which
 * values count as equal.
 */
#include "engine/core/Value.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Behaviour.h"
#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"
#include "engine/core/SceneObject.h"

namespace eng {

// When a behaviour is set it alone decides, even if the object is set too; a reference with
// neither does not exist.
bool RefValue::exists() const {
    if (behaviour) return behaviour->alive();
    return object && object->alive();
}

std::string formatFloat(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string formatDouble(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

std::string quoteString(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);  // bytes above 0x7f are copied as they are
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
    return out;
}

// Booleans count as 1 or 0 and enums as their value. For other kinds out is left untouched.
bool Value::toNumber(double& out) const {
    if (auto b = as<bool>()) return out = *b ? 1 : 0, true;
    if (auto i = as<int64_t>()) return out = double(*i), true;
    if (auto d = as<double>()) return out = *d, true;
    if (auto e = as<EnumValue>()) return out = e->value, true;
    return false;
}

// With duplicate keys the first wins. The pointer leads into this value's own record, so it must
// not outlive it; a value that is not a record gives nullptr.
const Value* Value::member(const std::string& name) const {
    if (auto r = as<ValueRecord>())
        for (auto& [key, field] : *r)
            if (key == name) return &field;
    return nullptr;
}

// An object at path A/B with a behaviour of type T prints as <A/B@T>, with the destroyed mark
// inside the brackets.
static std::string printRef(const RefValue& r) {
    if (!r.object && !r.behaviour) return "null";
    std::string s = "<";
    if (r.object) s += r.object->path();
    if (r.behaviour) s += std::string("@") + r.behaviour->typeName();
    if (!r.exists()) s += " (destroyed)";
    return s + ">";
}

std::string Value::print() const {
    struct V {
        const Value& self;
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // A value marked as 32-bit is narrowed first, so that it prints with a float's digits and
        // not a double's.
        std::string operator()(double d) const { return self.isFloat32 ? formatFloat(float(d)) : formatDouble(d); }
        std::string operator()(const std::string& s) const { return quoteString(s); }
        std::string operator()(const EnumValue& e) const { return e.name; }
        std::string operator()(const glm::vec3& p) const {
            return "(" + formatFloat(p.x) + ", " + formatFloat(p.y) + ", " + formatFloat(p.z) + ")";
        }
        // Channels print as bytes, the same form parseValueLiteral reads as a colour.
        std::string operator()(const Color& c) const {
            return "(" + std::to_string(colorByte(c.r)) + ", " + std::to_string(colorByte(c.g)) + ", " +
                   std::to_string(colorByte(c.b)) + ", " + std::to_string(colorByte(c.a)) + ")";
        }
        std::string operator()(const RefValue& r) const { return printRef(r); }
        std::string operator()(const ValueList& l) const {
            std::string s = "[";
            for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].print();
            return s + "]";
        }
        std::string operator()(const ValueRecord& r) const {
            std::string s = "{";
            for (size_t i = 0; i < r.size(); ++i) s += (i ? ", " : "") + r[i].first + ": " + r[i].second.print();
            return s + "}";
        }
    };
    return std::visit(V{*this}, v);
}

// A number as scripts write it: whole numbers as ints, the rest as doubles; nan and inf are read (a
// pose may be given one on purpose) and left to whatever receives them to refuse.
static bool parseNumber(const std::string& t, Value& out, std::string& error) {
    // The sign is split off so that nan and inf are recognised with or without it; -nan reads as
    // plain nan.
    std::string_view body = !t.empty() && t.front() == '-' ? std::string_view(t).substr(1) : std::string_view(t);
    if (body == "nan") return out = Value(std::nan("")), true;
    if (body == "inf") return out = Value(t.front() == '-' ? -HUGE_VAL : HUGE_VAL), true;
    // So 1 becomes an int and 1.0 a double. Whole text that readWhole refuses, such as a number
    // beyond 64 bits, is tried as a real below, and only that attempt's error is reported.
    if (t.find_first_of(".eE") == std::string::npos) {
        int64_t i = 0;
        std::string ignored;
        if (readWhole(t, INT64_MIN, INT64_MAX, i, ignored)) return out = Value(i), true;
    }
    double d = 0;
    if (!readReal(t, -DBL_MAX, DBL_MAX, d, error)) return false;
    out = Value(d);
    return true;
}

bool parseValueLiteral(const std::string& text, Value& out, std::string& error) {
    if (text == "true") return out = Value(true), true;
    if (text == "false") return out = Value(false), true;
    if (text == "null") return out = Value(), true;
    // A lone opening parenthesis fails the test of the last character, so the text has at least
    // two characters and size - 2 cannot wrap.
    if (!text.empty() && text.front() == '(' && text.back() == ')') {
        std::string inner = text.substr(1, text.size() - 2);
        std::vector<double> parts;
        size_t start = 0;
        // The <= lets a trailing comma be seen: for (1,2,) start ends equal to the size, the last
        // part is empty and the text is refused. Empty parentheses fail the same way.
        while (start <= inner.size()) {
            size_t comma = inner.find(',', start);
            std::string part = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            size_t a = part.find_first_not_of(' '), b = part.find_last_not_of(' ');
            if (a == std::string::npos) return error = quoteInput(text) + " has an empty part", false;
            Value n;
            if (!parseNumber(part.substr(a, b - a + 1), n, error)) return false;
            double d = 0;
            if (!n.toNumber(d)) return error = quoteInput(text) + " holds something that is not a number", false;
            parts.push_back(d);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Two numbers make a vector in the plane: (1, 2) becomes (1, 2, 0).
        if (parts.size() == 2) parts.push_back(0);
        if (parts.size() == 3) {
            // Converting a double beyond float's range is undefined: refuse it here.
            for (double d : parts)
                if (std::isfinite(d) && std::fabs(d) > FLT_MAX)
                    return error = quoteInput(text) + " has a part beyond the range of a float", false;
            return out = Value(glm::vec3(float(parts[0]), float(parts[1]), float(parts[2]))), true;
        }
        if (parts.size() == 4) {
            // Written as a negated range so that nan, which fails both comparisons, is refused
            // before the conversion to int.
            for (double d : parts)
                if (!(d >= 0 && d <= 255) || d != std::floor(d))
                    return error = quoteInput(text) + ": a colour takes four whole numbers from 0 to 255", false;
            return out = Value(Color::bytes(int(parts[0]), int(parts[1]), int(parts[2]), int(parts[3]))), true;
        }
        return error = quoteInput(text) + " is neither a vector (x, y[, z]) nor a colour (r, g, b, a)", false;
    }
    // Text that looks like a number but does not parse is an error and does not fall back to a
    // name.
    if (looksNumeric(text)) return parseNumber(text, out, error);
    out = Value(text);  // names (enum values) compare as text
    return true;
}

static bool textOf(const Value& v, std::string& out) {
    if (auto s = v.as<std::string>()) return out = *s, true;
    if (auto e = v.as<EnumValue>()) return out = e->name, true;
    return false;
}

// The return value says whether the comparison could be made; its outcome is in result, which
// holds nothing new when false is returned with error set. The order of the cases decides how
// mixed kinds compare.
bool compareValues(const Value& a, const std::string& op, const Value& b, double tolerance, bool& result,
                   std::string& error) {
    double x, y;
    bool ordered = op == "<" || op == "<=" || op == ">" || op == ">=";
    if (a.is<EnumValue>() && b.is<std::string>()) {
        // An enum compares with a name by name, with a number by value.
        std::string an = a.as<EnumValue>()->name;
        const std::string& bn = *b.as<std::string>();
        if (op == "==") return result = an == bn, true;
        if (op == "!=") return result = an != bn, true;
    }
    // Both sides go through double, so true equals 1 and two enums compare by value. A 0.1 widened
    // from float differs from the double 0.1 by about 1.5e-9, which == sees and ~= can allow for.
    if (a.toNumber(x) && b.toNumber(y)) {
        if (op == "==")
            result = x == y;
        else if (op == "!=")
            result = x != y;
        else if (op == "<")
            result = x < y;
        else if (op == "<=")
            result = x <= y;
        else if (op == ">")
            result = x > y;
        else if (op == ">=")
            result = x >= y;
        else if (op == "~=")
            result = std::fabs(x - y) <= tolerance;
        else
            return error = "unknown operator " + op, false;
        return true;
    }
    std::string s, t;
    // Text is ordered character by character, so "10" comes before "9". An enum takes part under
    // its name.
    if (textOf(a, s) && textOf(b, t)) {
        if (op == "==")
            result = s == t;
        else if (op == "!=")
            result = s != t;
        else if (op == "<")
            result = s < t;
        else if (op == "<=")
            result = s <= t;
        else if (op == ">")
            result = s > t;
        else if (op == ">=")
            result = s >= t;
        else
            return error = "operator " + op + " does not apply to text", false;
        return true;
    }
    // Only the left side is tested, so a vector there against any other kind is an error even for
    // ==. The tolerance applies to each component and not to the distance: with 0.5, (0, 0, 0)
    // matches (0.5, 0.5, 0.5).
    if (auto p = a.as<glm::vec3>()) {
        auto q = b.as<glm::vec3>();
        if (!q || ordered) return error = "a vector compares only with ==, != or ~= against a vector", false;
        float d = std::fabs(p->x - q->x) + std::fabs(p->y - q->y) + std::fabs(p->z - q->z);
        if (op == "==")
            result = *p == *q;
        else if (op == "!=")
            result = *p != *q;
        else if (op == "~=")
            result = std::fabs(p->x - q->x) <= tolerance && std::fabs(p->y - q->y) <= tolerance &&
                     std::fabs(p->z - q->z) <= tolerance;
        else
            return error = "unknown operator " + op, false;
        (void)d;
        return true;
    }
    // Null, references, colours, lists and records end up here. An empty reference equals null
    // because both print as null, while the string "null" does not, since strings print with
    // quotes.
    if (op == "==" || op == "!=") {
        bool same = a.print() == b.print();
        result = op == "==" ? same : !same;
        return true;
    }
    error = "cannot compare " + a.print() + " with " + b.print();
    return false;
}

}  // namespace eng
