// Every public field of a behaviour (and of a record a behaviour lists) is listed by its `inspect`,
// so dumps and scripts see it and instantiate remaps the handles among them; every public process-wide
// field of a behaviour (or of a class with a `describe`) is listed by the `statics` of its `describe`,
// so scripts see `Type::field`. The sources are read as text: a field added without its
// `in("name", field)` line fails here, naming the class and the field. A field that cannot be listed
// says why with a `// not inspected: ...` comment on its line.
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
    std::vector<std::string> statics;  // public process-wide fields that are not constants
    std::set<std::string> listedStatics;  // names its describe lists
};

// The names a public `static` member declaration declares as a process-wide field: none for
// functions and for constants (constexpr, const).
std::vector<std::string> staticFieldNames(std::string decl) {
    decl = trim(decl);
    static const std::regex head(R"(^static\s+(inline\s+)?)");
    std::smatch m;
    if (!std::regex_search(decl, m, head)) return {};
    decl = decl.substr(size_t(m.length(0)));
    if (std::regex_search(decl, std::regex(R"(^(constexpr|const)\b)")) || decl.find("constexpr") != std::string::npos)
        return {};
    return fieldNames(decl);
}

// String literals given as the first argument of `in(...)` or `in.readOnly(...)` in a function body.
void collectListed(const std::string& body, std::set<std::string>& out) {
    static const std::regex call(R"re(\b\w+\s*(?:\.\s*readOnly\s*)?\(\s*"([A-Za-z_]\w*)")re");
    for (std::sregex_iterator it(body.begin(), body.end(), call), e; it != e; ++it) out.insert((*it)[1]);
}

// The same in a `describe` body, where only the statics' inspector (`in`) lists fields: the
// operations' names (`t.op("Name", ...)`) are not fields.
void collectStatics(const std::string& body, std::set<std::string>& out) {
    static const std::regex call(R"re(\bin\s*(?:\.\s*readOnly\s*)?\(\s*"([A-Za-z_]\w*)")re");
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
        const bool inspects = std::regex_search(body, std::regex(R"(\bvoid\s+inspect\s*\()"));
        const bool typed = std::regex_search(body, std::regex(R"(\bENGINE_BEHAVIOUR|\bvoid\s+describe\s*\()"));
        if (!inspects && !typed) continue;
        ClassFields& c = classes[name];
        c.file = file.string();
        c.hasInspect = inspects;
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
                if (function && std::regex_search(stmt, std::regex(R"(\bdescribe\s*\()")))
                    collectStatics(inner, c.listedStatics);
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
                // A marker from the previous declaration's semicolon to the end of this one's line; one
                // still on the previous declaration's line is that declaration's.
                const size_t lineEnd = raw.find('\n', open + 1 + i);
                const size_t previousLineEnd = raw.find('\n', stmtStart);
                bool exempt = false;
                for (size_t m : markers)
                    exempt = exempt || (m >= stmtStart && m <= lineEnd &&
                                        !(m < previousLineEnd && previousLineEnd < open + 1 + i));
                if (isPublic && !exempt) {
                    for (auto& f : fieldNames(stmt)) c.fields.push_back(f);
                    for (auto& f : staticFieldNames(stmt)) c.statics.push_back(f);
                }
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

// Out-of-line `Class::inspect(...)` and `Class::describe(...)` bodies.
void scanSource(const std::string& raw, std::map<std::string, ClassFields>& classes) {
    const std::string s = blankComments(raw);
    static const std::regex def(R"(\b([A-Za-z_]\w*)::(inspect|describe)\s*\([^)]*\)\s*(const\s*)?\{)");
    for (std::sregex_iterator it(s.begin(), s.end(), def), e; it != e; ++it) {
        const size_t open = size_t(it->position(0) + it->length(0) - 1);
        const size_t close = matchingBrace(s, open);
        if (close == std::string::npos) continue;
        auto c = classes.find((*it)[1]);
        if (c == classes.end()) continue;
        const std::string body = s.substr(open + 1, close - open - 1);
        if ((*it)[2] == "inspect")
            collectListed(body, c->second.listed);
        else
            collectStatics(body, c->second.listedStatics);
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
    static int count;
    std::function<void()> onDone;  // not inspected: code, not data
    static inline float scale = 1.0f, offset = 0;
    static inline const std::string key = "k";
    static constexpr int kLimit = 3;
    static Sample* find(int n);
    enum class Kind { one, two };
    Kind kind = Kind::one;
    void go(int n);
    int twice(int n) const { return n * 2; }
    void inspect(eng::Inspector& in) override {
        in("speed", speed);
        in("size", size);
        in.readOnly("twice", twice(2));
    }
    static void describe(eng::TypeBuilder<Sample>& t) {
        t.statics([](eng::Inspector& in) { in("count", count); });
    }
protected:
    float hidden = 0;
    static inline int hiddenCount = 0;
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
    EXPECT_EQ(c.statics, (std::vector<std::string>{"count", "scale", "offset"}));
    EXPECT_EQ(c.listedStatics, (std::set<std::string>{"count"}));
}

TEST(InspectedFields, EveryPublicFieldOfAnInspectedClassIsListed) {
    const auto classes = scanTree(fs::path(DR_SOURCE_DIR) / "src");
    ASSERT_GT(classes.size(), 40u) << "the scan found too few classes to be reading the sources";
    std::vector<std::string> missing;
    for (const auto& [name, c] : classes)
        for (const auto& f : c.hasInspect ? c.fields : std::vector<std::string>{})
            if (!c.listed.count(f)) missing.push_back(name + "::" + f + " (" + c.file + ")");
    std::string list;
    for (auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "public fields missing from their class's inspect:" << list;
}

TEST(InspectedFields, EveryProcessWideFieldIsListedByItsClasssStatics) {
    const auto classes = scanTree(fs::path(DR_SOURCE_DIR) / "src");
    std::vector<std::string> missing;
    size_t statics = 0;
    for (const auto& [name, c] : classes)
        for (const auto& f : c.statics) {
            ++statics;
            if (!c.listedStatics.count(f)) missing.push_back(name + "::" + f + " (" + c.file + ")");
        }
    ASSERT_GT(statics, 20u) << "the scan found too few process-wide fields to be reading the sources";
    std::string list;
    for (auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "process-wide fields missing from their class's statics:" << list;
}

// A type enters the registry when its first object is made, or at load time when its own file says
// `ensureType<T>()`: a class that lists process-wide fields does the latter, so that scripts reach
// `Type::field` in a scene where no object carries it (UIResolutionSet::Multiplier in the menu).
TEST(InspectedFields, EveryClassWithProcessWideFieldsIsRegisteredAtLoadTime) {
    const auto classes = scanTree(fs::path(DR_SOURCE_DIR) / "src");
    std::set<std::string> registered;
    static const std::regex ensure(R"(\bensureType<\s*([A-Za-z_]\w*)\s*>\s*\()");
    for (auto& entry : fs::recursive_directory_iterator(fs::path(DR_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string s = blankComments(readFile(entry.path()));
        for (std::sregex_iterator it(s.begin(), s.end(), ensure), e; it != e; ++it) registered.insert((*it)[1]);
    }
    std::vector<std::string> missing;
    for (const auto& [name, c] : classes)
        if (!c.listedStatics.empty() && !registered.count(name)) missing.push_back(name + " (" + c.file + ")");
    std::string list;
    for (auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "classes with process-wide fields not registered at load time:" << list;
}

}  // namespace
