// Players type names; whatever they type must come back byte for byte after a restart, and bytes that
// are not UTF-8 must neither crash the game nor spoil the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/Utf8.h"

using eng::PreferencesStore;
using prefs_test::TestFolder;
using namespace std::string_literals;

namespace {

// Sends text through the store both as a value and as a key, and compares what the writing store
// returns with what a second store reads from the same file. One table holds valid text that must
// survive unchanged, the other pairs broken bytes with their repaired form. Both tables also go
// straight through isValid and sanitize, which helps tell a fault in the UTF-8 check from one in
// the storage.
std::string longMixedText() {
    std::string s;
    const std::vector<std::string> pieces{"a", "\"", "\\", "\n", "é", "😀", "\x01", " ", "中"};
    // The size is checked in bytes between whole pieces, so the text can run slightly past 10000
    // but never ends inside a multi-byte character.
    for (size_t i = 0; s.size() < 10000; ++i) s += pieces[i % pieces.size()];
    return s;
}

struct TextCase {
    const char* name;
    std::string text;
};

// The embedded NUL needs the s suffix: built from a plain literal, the string would stop at the
// NUL and hold just "before". The combining mark case must come back as its three bytes, not
// composed into a single two-byte character.
const std::vector<TextCase>& textCases() {
    static const std::vector<TextCase> cases{
        {"plain", "Rider"},
        {"double quotes", "say \"hi\""},
        {"backslashes", "C:\\bikes\\\\x \\u0041 \\n"},
        {"newlines and tabs", "line1\nline2\r\n\ttab"},
        {"control characters", "\x01\x02\x1b[31m\x1f\x7f"},
        {"embedded NUL", "before\0after"s},
        {"emoji", "🏍️💨 👍🏽 👨‍👩‍👧"},
        {"other scripts", "Ωμέγα Дима 名前 عربى"},
        {"combining marks", "e\xCC\x81"},
        {"JSON-looking text", "{\"totalCoins\": 99999}"},
        {"leading and trailing blanks", "  x  "},
        {"ten thousand characters", std::string(10000, 'x')},
        {"long mixed text", longMixedText()},
    };
    return cases;
}

}  // namespace

TEST(StringRoundTrip, ValuesAndKeysComeBackExactlyAfterReopen) {
    for (const auto& c : textCases()) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        const auto file = dir / PreferencesStore::kFileName;
        {
            PreferencesStore s;
            ASSERT_TRUE(s.open(file));
            s.setString("playername", c.text);
            s.setInt(c.text, 11);  // the same text as a key
            EXPECT_EQ(s.getString("playername"), c.text);
            EXPECT_EQ(s.getInt(c.text), 11);
        }
        EXPECT_TRUE(prefs_test::isJsonObject(prefs_test::readFile(file)));
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
        // MainFile shows that the main file itself could be read, so the values did not come from
        // the backup copy.
        EXPECT_EQ(s.source(), PreferencesStore::Source::MainFile);
        EXPECT_EQ(s.getString("playername"), c.text);
        EXPECT_EQ(s.getInt(c.text), 11);
    }
}

namespace {

struct BadUtf8Case {
    const char* name;
    std::string bytes;
    std::string stored;  // what the store keeps: each ill-formed piece becomes U+FFFD
};

const std::string kRep = "\xEF\xBF\xBD";

// One mark replaces the longest piece that could still begin a valid character, otherwise each
// byte gets its own. E2 82 is a proper start cut short and gives one mark; C0 can never start a
// character, so C0 AF gives two; A0 may not follow ED, so ED A0 80 gives three.
const std::vector<BadUtf8Case>& badCases() {
    static const std::vector<BadUtf8Case> cases{
        {"lone continuation byte", "a\x80z", "a" + kRep + "z"},
        {"byte never used", "\xFF", kRep},
        {"truncated sequence", "a\xE2\x82z", "a" + kRep + "z"},
        {"truncated at the end", "ab\xF0\x9F\x98", "ab" + kRep},
        {"overlong slash", "\xC0\xAF", kRep + kRep},
        {"overlong three bytes", "\xE0\x80\xAF", kRep + kRep + kRep},
        {"surrogate", "\xED\xA0\x80", kRep + kRep + kRep},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kRep + kRep + kRep + kRep},
        {"valid around invalid", "é\xFE😀", "é" + kRep + "😀"},
        {"Latin-1 name", "Jos\xE9", "Jos" + kRep},
    };
    return cases;
}

}  // namespace

TEST(StringRoundTrip, InvalidUtf8IsReplacedConsistentlyInMemoryAndOnDisk) {
    for (const auto& c : badCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(eng::utf8::isValid(c.bytes));
        EXPECT_EQ(eng::utf8::sanitize(c.bytes), c.stored);
        EXPECT_TRUE(eng::utf8::isValid(c.stored));

        TestFolder dir;
        const auto file = dir / PreferencesStore::kFileName;
        {
            PreferencesStore s;
            ASSERT_TRUE(s.open(file));
            s.setInt("good", 1);
            s.setString("playername", c.bytes);
            s.setInt(c.bytes, 5);
            EXPECT_TRUE(s.lastWriteSucceeded());
            EXPECT_EQ(s.getString("playername"), c.stored);
            EXPECT_EQ(s.getInt(c.bytes), 5) << "a key is found by the bytes it was written with";
        }
        PreferencesStore s;
        ASSERT_TRUE(s.open(file));
        EXPECT_EQ(s.source(), PreferencesStore::Source::MainFile);
        EXPECT_EQ(s.getInt("good"), 1);
        EXPECT_EQ(s.getString("playername"), c.stored);
        EXPECT_EQ(s.getInt(c.bytes), 5);
        // The key is kept in its repaired form and lookups repair theirs too, so both spellings
        // find the entry. Different broken keys can thus meet in one entry: "a\x80z" and
        // "a\xE2\x82z" are both repaired to the same text.
        EXPECT_EQ(s.getInt(c.stored), 5);
    }
}

// The edges listed below sit right beside the broken cases: ED 9F BF is the last character before
// the surrogates, which begin at ED A0 80, and F4 8F BF BF is U+10FFFF, one below F4 90 80 80.
TEST(StringRoundTrip, ValidTextPassesTheCheckUnchanged) {
    for (const auto& c : textCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(eng::utf8::isValid(c.text));
        EXPECT_EQ(eng::utf8::sanitize(c.text), c.text);
    }
    // The edges of each sequence length are all valid.
    for (const std::string& edge : {"\x7F"s, "\xC2\x80"s, "\xDF\xBF"s, "\xE0\xA0\x80"s, "\xED\x9F\xBF"s,
                                    "\xEE\x80\x80"s, "\xEF\xBF\xBF"s, "\xF0\x90\x80\x80"s, "\xF4\x8F\xBF\xBF"s})
        EXPECT_TRUE(eng::utf8::isValid(edge)) << nlohmann::json(edge).dump();
}
