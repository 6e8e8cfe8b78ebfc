// Every public field of a behaviour (and of a record a behaviour lists) is listed by its `inspect`,
// so dumps and scripts see it and instantiate remaps the handles among them. The sources are read as
// text: a field added without its `in("name", field)` line fails here, naming the class and the field.
// A field that cannot be listed says why with a `// not inspected: ...` comment on its line.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Blanks comments and the insides of string and character literals (keeping their quotes), so braces
// and semicolons in them do not count. `markers` receives the offsets of "not inspected" comments.
std::string blankComments(const std::string& s, std::vector<size_t>* markers = nullptr) {
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            size_t e = s.find('\n', i);
            if (e == std::string::npos) e = s.size();
            if (markers && s.substr(i, e - i).find("not inspected:") != std::string::npos) markers->push_back(i);
            for (size_t k = i; k < e; ++k) out[k] = ' ';
            i = e;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? s.size() : e + 2;
            for (size_t k = i; k < e; ++k)
                if (out[k] != '\n') out[k] = ' ';
            i = e - 1;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char q = s[i];
            size_t k = i + 1;
            for (; k < s.size() && s[k] != q; ++k)
                if (s[k] == '\\') ++k;
            i = k;
        }
    }
    return out;
}

size_t matchingBrace(const std::string& s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '{')
            ++depth;
        else if (s[i] == '}' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Splits at commas outside <>, (), {} and [].
std::vector<std::string> splitTopLevel(const std::string& s) {
    std::vector<std::string> parts;
    int depth = 0;
    std::string cur;
    for (char c : s) {
        if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
        if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// The names declared by one member declaration, or nothing when it declares no data member.
std::vector<std::string> fieldNames(std::string decl) {
    decl = trim(decl);
    static const std::regex skip(
        R"(^(using|typedef|friend|static|enum|struct|class|union|template|virtual|explicit|constexpr|inline|~|ENGINE_|#)[\s\S]*)");
    if (decl.find("operator") != std::string::npos) return {};
    if (decl.empty() || std::regex_match(decl, skip)) return {};
    std::vector<std::string> names;
    bool first = true;
    for (auto part : splitTopLevel(decl)) {
        // The declarator ends where its initializer starts.
        size_t end = part.size();
        int depth = 0;
        for (size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            if (c == '<') ++depth;
            if (c == '>') --depth;
            if (depth == 0 && (c == '=' || c == '{' || c == '[')) {
                end = i;
                break;
            }
            // A parameter list before any initializer: a function, not a field.
            if (depth == 0 && c == '(' && first) return {};
        }
        first = false;
        std::string d = trim(part.substr(0, end));
        size_t k = d.size();
        while (k > 0 && (std::isalnum(static_cast<unsigned char>(d[k - 1])) || d[k - 1] == '_')) --k;
        if (k < d.size()) names.push_back(d.substr(k));
    }
    return names;
}

struct ClassFields {
    std::string file;
    std::vector<std::string> fields;  // public data members, in order
    std::set<std::string> listed;  // names its inspect lists
    bool hasInspect = false;
};

// String literals given as the first argument of `in(...)` or `in.readOnly(...)` in a function body.
void collectListed(const std::string& body, std::set<std::string>& out) {
    static const std::regex call(R"re(\b\w+\s*(?:\.\s*readOnly\s*)?\(\s*"([A-Za-z_]\w*)")re");
    for (std::sregex_iterator it(body.begin(), body.end(), call), e; it != e; ++it) out.insert((*it)[1]);
}

// Each class or struct of a header that declares an inspect member, with its public fields.
void scanHeader(const fs::path& file, const std::string& raw, std::map<std::string, ClassFields>& classes) {
    std::vector<size_t> markers;
    const std::string s = blankComments(raw, &markers);
    static const std::regex head(R"(\b(class|struct)\s+([A-Za-z_]\w*)\b[^;{()]*\{)");
    for (std::sregex_iterator it(s.begin(), s.end(), head), e; it != e; ++it) {
        const size_t open = size_t(it->position(0) + it->length(0) - 1);
        const size_t close = matchingBrace(s, open);
        if (close == std::string::npos) continue;
        const std::string name = (*it)[2];
        const bool isStruct = (*it)[1] == "struct";
        const std::string body = s.substr(open + 1, close - open - 1);
        if (!std::regex_search(body, std::regex(R"(\bvoid\s+inspect\s*\()"))) continue;
        ClassFields& c = classes[name];
        c.file = file.string();
        c.hasInspect = true;
        // Walk the body's own statements, tracking the access labels.
        bool isPublic = isStruct;
        std::string stmt;
        size_t stmtStart = open + 1;
        for (size_t i = 0; i < body.size(); ++i) {
            const char ch = body[i];
            if (ch == '{') {
                const size_t end = matchingBrace(body, i);
                if (end == std::string::npos) break;
                const std::string inner = body.substr(i + 1, end - i - 1);
                const bool function = stmt.find('(') != std::string::npos && stmt.find('=') == std::string::npos;
                if (function && std::regex_search(stmt, std::regex(R"(\binspect\s*\()")))
                    collectListed(inner, c.listed);
                if (function || std::regex_search(stmt, std::regex(R"(^\s*(enum|struct|class|union)\b)"))) {
                    // A function body or a nested type ends the statement (nested types are scanned on their own).
                    stmt.clear();
                    stmtStart = open + 1 + end + 1;
                    i = end;
                    if (i + 1 < body.size() && body[i + 1] == ';') ++i;
                    continue;
                }
                stmt += body.substr(i, end - i + 1);
                i = end;
                continue;
            }
            if (ch == ':' && (i + 1 >= body.size() || body[i + 1] != ':') && (i == 0 || body[i - 1] != ':')) {
                const std::string label = trim(stmt);
                if (label == "public" || label == "protected" || label == "private") {
                    isPublic = label == "public";
                    stmt.clear();
                    stmtStart = open + 1 + i + 1;
                    continue;
                }
            }
            if (ch == ';') {
                if (stmt.find("ENGINE_BEHAVIOUR") != std::string::npos) isPublic = true;
                const size_t lineEnd = raw.find('\n', open + 1 + i);
                bool exempt = false;
                for (size_t m : markers) exempt = exempt || (m >= stmtStart && m <= lineEnd);
                if (isPublic && !exempt)
                    for (auto& f : fieldNames(stmt)) c.fields.push_back(f);
                stmt.clear();
                stmtStart = open + 1 + i + 1;
                continue;
            }
            if (ch == ')' && stmt.find("ENGINE_BEHAVIOUR") != std::string::npos) {
                // The macro has no semicolon and leaves the class body public.
                isPublic = true;
                stmt.clear();
                stmtStart = open + 1 + i + 1;
                continue;
            }
            stmt += ch;
        }
    }
}

// Out-of-line `Class::inspect(...)` bodies.
void scanSource(const std::string& raw, std::map<std::string, ClassFields>& classes) {
    const std::string s = blankComments(raw);
    static const std::regex def(R"(\b([A-Za-z_]\w*)::inspect\s*\([^)]*\)\s*(const\s*)?\{)");
    for (std::sregex_iterator it(s.begin(), s.end(), def), e; it != e; ++it) {
        const size_t open = size_t(it->position(0) + it->length(0) - 1);
        const size_t close = matchingBrace(s, open);
        if (close == std::string::npos) continue;
        auto c = classes.find((*it)[1]);
        if (c != classes.end()) collectListed(s.substr(open + 1, close - open - 1), c->second.listed);
    }
}

std::map<std::string, ClassFields> scanTree(const fs::path& root) {
    std::map<std::string, ClassFields> classes;
    std::vector<fs::path> sources;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext == ".h") scanHeader(entry.path(), readFile(entry.path()), classes);
        if (ext == ".cpp" || ext == ".h") sources.push_back(entry.path());
    }
    for (auto& p : sources) scanSource(readFile(p), classes);
    return classes;
}

TEST(InspectedFields, TheScannerFindsPublicFieldsAndTheirListing) {
    // A fixture of the shapes the real headers use.
    const std::string header = R"(
class Sample : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Sample)
public:
    /// A comment; with a brace { and a semicolon ;
    float speed = 1.0f;
    glm::vec2 size{1.0f, 2.0f};
    std::vector<eng::Handle<eng::SceneObject>> targets;
    int a = 0, b = 1;
    std::function<void()> onDone;  // not inspected: code, not data
    static int count;
    enum class Kind { one, two };
    Kind kind = Kind::one;
    void go(int n);
    int twice(int n) const { return n * 2; }
    void inspect(eng::Inspector& in) override {
        in("speed", speed);
        in("size", size);
        in.readOnly("twice", twice(2));
    }
protected:
    float hidden = 0;
private:
    int secret_ = 0;
};
)";
    std::map<std::string, ClassFields> classes;
    scanHeader("Sample.h", header, classes);
    ASSERT_EQ(classes.count("Sample"), 1u);
    const auto& c = classes["Sample"];
    EXPECT_EQ(c.fields, (std::vector<std::string>{"speed", "size", "targets", "a", "b", "kind"}));
    EXPECT_EQ(c.listed, (std::set<std::string>{"speed", "size", "twice"}));
}

TEST(InspectedFields, EveryPublicFieldOfAnInspectedClassIsListed) {
    const auto classes = scanTree(fs::path(DR_SOURCE_DIR) / "src");
    ASSERT_GT(classes.size(), 40u) << "the scan found too few classes to be reading the sources";
    std::vector<std::string> missing;
    for (const auto& [name, c] : classes)
        for (const auto& f : c.fields)
            if (!c.listed.count(f)) missing.push_back(name + "::" + f + " (" + c.file + ")");
    std::string list;
    for (auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "public fields missing from their class's inspect:" << list;
}

}  // namespace
