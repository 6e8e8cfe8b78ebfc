/*
 * Tables of texts go through the readers of real and whole numbers. Each row fixes whether the
 * text is taken, the value it gives, and that a refusal leaves the output untouched and explains
 * itself. The last test covers quoting input for a message, where long text is shortened and
 * control or malformed bytes become hex escapes.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/core/NumberText.h"
#include "engine/core/QuoteInput.h"

using namespace eng;

namespace {

TEST(NumberText, RealsAreFiniteInRangeAndWholeText) {
    struct Case {
        const char* text;
        double value;  // when read
        const char* says;  // part of the refusal; empty when read
    };
    // The range is -5 to 1000, ends included, so 1e3 is read. 1e300 fits a double and fails only
    // that range, while 1e400 is beyond any finite double; 1e-310 is below the smallest normal
    // one.
    const Case cases[] = {
        {"0.25", 0.25, ""},
        {"-3", -3, ""},
        {"1e3", 1000, ""},
        {"nan", 0, "not a finite number"},
        {"inf", 0, "not a finite number"},
        {"-inf", 0, "not a finite number"},
        {"1e400", 0, "out of range"},
        {"1e-310", 0, "too close to zero"},
        {"1e300", 0, "out of range (-5 to 1000)"},
        {"-6", 0, "out of range"},
        {"", 0, "not a number"},
        {"12abc", 0, "not a number"},
        {" 5", 0, "not a number"},
        {"0x10", 0, "not a number"},
    };
    for (const auto& c : cases) {
        // -42 lies outside the allowed range, so no accepted row could leave it here.
        double out = -42;
        std::string err;
        const bool read = readReal(c.text, -5, 1000, out, err);
        EXPECT_EQ(read, *c.says == 0) << c.text << ": " << err;
        if (read) {
            EXPECT_EQ(out, c.value) << c.text;
        } else {
            EXPECT_NE(err.find(c.says), std::string::npos) << c.text << ": " << err;
            EXPECT_EQ(out, -42) << "a refused number leaves the output alone: " << c.text;
        }
    }
}

TEST(NumberText, WholeNumbersRefuseOverflowFractionsAndWrappedNegatives) {
    struct Case {
        const char* text;
        int64_t lo, hi;
        bool ok;
        int64_t value;
    };
    // 99999999999 fits 64 bits and fails only the caller's bound; the longer run of nines has the
    // widest bounds, so overflow itself must be caught. INT64_MIN has no positive counterpart, so
    // negating after reading the digits would overflow.
    const Case cases[] = {
        {"7", 0, 10, true, 7},
        {"99999999999", 0, INT32_MAX, false, 0},
        {"99999999999999999999999", INT64_MIN, INT64_MAX, false, 0},
        {"-1", 0, INT64_MAX, false, 0},
        {"2.5", 0, 10, false, 0},
        {"1e3", 0, 10000, false, 0},
        {"-9223372036854775808", INT64_MIN, INT64_MAX, true, INT64_MIN},
    };
    for (const auto& c : cases) {
        int64_t out = -42;
        std::string err;
        EXPECT_EQ(readWhole(c.text, c.lo, c.hi, out, err), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
        } else {
            EXPECT_EQ(out, -42) << "a refused number leaves the output alone: " << c.text;
            EXPECT_FALSE(err.empty());
        }
    }
}

TEST(QuoteInput, CutsLongTextAndEscapesWhatDrivesATerminal) {
    const std::string huge(10'000'000, 'x');  // NOLINT(bugprone-string-constructor): a huge input on purpose
    const std::string q = quoteInput(huge);
    EXPECT_LT(q.size(), 100u);
    EXPECT_NE(q.find("(10000000 bytes)"), std::string::npos) << q;

    EXPECT_EQ(quoteInput("a\x1b[31m\x07"), "'a\\x1B[31m\\x07'");
    // The length is given because a plain C string would end at the NUL.
    EXPECT_EQ(quoteInput(std::string("nul\0byte", 8)), "'nul\\x00byte'");
    EXPECT_EQ(quoteInput("\xff\xfe"), "'\\xFF\\xFE'");
    EXPECT_EQ(quoteInput("it's"), "'it\\'s'");
    // Well-formed UTF-8 is text and stays; a C1 control (U+009B, a terminal's CSI) does not.
    EXPECT_EQ(quoteInput("Zoë"), "'Zoë'");
    // The literal is split because \x takes every hex digit that follows, and the 2 would join the
    // escape.
    EXPECT_EQ(quoteInput("\xc2\x9b"
                         "2J"),
              "'\\xC2\\x9B2J'");
    // A cut never splits a character.
    const std::string q2 = quoteInput(std::string(47, 'a') + "ë", 48);
    // The ë fills bytes 48 and 49, so a cut at exactly 48 would leave half of it, shown as \xC3.
    EXPECT_EQ(q2.find("\\x"), std::string::npos) << q2;
    EXPECT_EQ(printableLine("line\nbreak"), "line\\x0Abreak");
}

}  // namespace
