/*
 * Checks the text helpers that take numbers and messages out of panel text. leading_code and
 * leading_decimal read the number at the front of a text, stop at the first character that does
 * not belong to it and clamp instead of overflowing. first_message finds the first non-empty
 * message and tells where it ends, and copy_without_nul squeezes NUL bytes out of a buffer. All
 * but the last are driven by tables, with texts of 5000 digits added where a literal would be
 * unwieldy.
 */
#include "hardware/message_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

namespace skarveld {
namespace {

struct CodeCase {
    const char* id;
    std::string_view text;
    int expected;
};

// Text without digits gives 0, so "abc", "-" and "" cannot be told from a real 0. 2147483648 is
// one above the int range and gives INT_MAX. Leading zeros do not count towards overflow.
constexpr CodeCase kCodeCases[] = {
    {"plain", "901", 901},
    {"stops-at-comma", "13,250", 13},
    {"leading-space", "  \t13", 13},
    {"signs", "-5", -5},
    {"plus", "+7", 7},
    {"junk", "abc", 0},
    {"empty", "", 0},
    {"sign-only", "-", 0},
    {"trailing-junk", "3x9", 3},
    {"build-date", "20241117", 20241117},
    {"int-max", "2147483647", INT_MAX},
    {"above-int-max", "2147483648", INT_MAX},
    {"int-min", "-2147483648", INT_MIN},
    {"below-int-min", "-99999999999999999999", INT_MIN},
    {"leading-zeros", "0000000000000000000000003", 3},
};

TEST(MessageText, LeadingCodeReadsLikeAtoiAndSaturates)
{
    for (const CodeCase& c : kCodeCases) {
        EXPECT_EQ(leading_code(c.text), c.expected) << c.id;
    }
    EXPECT_EQ(leading_code(std::string(5000, '9')), INT_MAX) << "5000-digits";
    EXPECT_EQ(leading_code("-" + std::string(5000, '9')), INT_MIN) << "minus-5000-digits";
}

struct DecimalCase {
    const char* id;
    std::string_view text;
    float expected;
};

// Only sign, digits and one point are read: "1e5" gives 1 and "0x10" gives 0. The last row is so
// close above FLT_MAX that plain rounding would already yield infinity, which must not come out.
constexpr DecimalCase kDecimalCases[] = {
    {"integer", "275", 275.0f},
    {"negative", "-1200", -1200.0f},
    {"fraction", "29.92", 29.92f},
    {"negative-fraction", "-0.5", -0.5f},
    {"point-first", ".25", 0.25f},
    {"point-last", "7.", 7.0f},
    {"plus-and-space", " +42", 42.0f},
    {"stops-at-junk", "12abc", 12.0f},
    {"stops-at-comma", "275,12", 275.0f},
    {"no-exponent", "1e5", 1.0f},
    {"inf-is-junk", "inf", 0.0f},
    {"nan-is-junk", "nan", 0.0f},
    {"hex-is-junk", "0x10", 0.0f},
    {"empty", "", 0.0f},
    {"point-only", ".", 0.0f},
    {"sign-only", "-", 0.0f},
    {"beyond-float", "1000000000000000000000000000000000000000000", FLT_MAX},
    {"beyond-float-negative", "-1000000000000000000000000000000000000000000", -FLT_MAX},
    {"just-above-float-max", "340282357000000000000000000000000000000", FLT_MAX},
};

TEST(MessageText, LeadingDecimalIsBoundedAndFinite)
{
    for (const DecimalCase& c : kDecimalCases) {
        EXPECT_EQ(leading_decimal(c.text), c.expected) << c.id;
    }
    EXPECT_EQ(leading_decimal(std::string(5000, '9')), FLT_MAX) << "5000-digits";
    EXPECT_EQ(leading_decimal(std::string(5000, '0') + "12.5"), 12.5f) << "5000-leading-zeros";
    // Too small for a float, so it has to fade to 0.
    EXPECT_EQ(leading_decimal("0." + std::string(5000, '0') + "1"), 0.0f) << "5000-fraction-zeros";
    EXPECT_EQ(leading_decimal("3." + std::string(5000, '3')), 3.3333333f) << "5000-fraction-digits";
}

struct FrameCase {
    const char* id;
    std::string_view text;
    bool found;
    std::string_view message;
    // Offset just past the closing semicolon, counted from the start of the text: 7 for
    // "13,250;3;", and 4 for ";;3;4;" because skipped semicolons count. Without a closing
    // semicolon it is the text's length.
    std::size_t end;
    bool terminated;
};

constexpr FrameCase kFrameCases[] = {
    {"empty", "", false, "", 0, false},
    {"only-semicolons", ";;;", false, "", 0, false},
    {"one", "3;", true, "3", 2, true},
    {"first-of-two", "13,250;3;", true, "13,250", 7, true},
    {"leading-semicolons", ";;3;4;", true, "3", 4, true},
    {"unterminated", "13,25", true, "13,25", 5, false},
    {"unterminated-after-semicolon", ";13", true, "13", 3, false},
};

TEST(MessageText, FirstMessageSkipsEmptyMessages)
{
    for (const FrameCase& c : kFrameCases) {
        const auto framed = first_message(c.text);
        ASSERT_EQ(framed.has_value(), c.found) << c.id;
        if (framed) {
            EXPECT_EQ(framed->text, c.message) << c.id;
            EXPECT_EQ(framed->end, c.end) << c.id;
            EXPECT_EQ(framed->terminated, c.terminated) << c.id;
        }
    }
}

TEST(MessageText, CopyWithoutNulKeepsTheRestInPlace)
{
    // Source and destination are the same array, so bytes only move towards the front. The view
    // covers seven bytes, four of which are not NUL; the "x" lies outside it and must not be
    // copied.
    char text[] = {'3', '\0', ';', '\0', '\0', '4', ';', 'x'};
    EXPECT_EQ(copy_without_nul(text, std::string_view(text, 7)), 4u);
    EXPECT_STREQ(text, "3;4;");
}

}  // namespace
}  // namespace skarveld
