/*
 * Checks the decoder against hand-written bytes, good and malformed, then sends code points
 * through append_utf8 and back. Each check covers both the value and how far the position moved.
 */
#include "base/utf8_code_points.h"

#include <gtest/gtest.h>

namespace skarveld {
namespace {

struct DecodeCase {
    const char* id;
    std::string_view text;
    char32_t expected;  // 0: no code point
    // How far the position moves; 0 for a rejected sequence, which leaves it at the bad byte.
    std::size_t length;
};

constexpr DecodeCase kDecodeCases[] = {
    {"ascii", "A", U'A', 1},
    {"two-bytes-lowest", "\xC2\x80", 0x80, 2},
    {"three-bytes", "\xE2\x82\xAC", 0x20AC, 3},
    {"four-bytes-highest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"overlong-slash", "\xC0\xAF", 0, 0},
    {"overlong-three", "\xE0\x80\xAF", 0, 0},
    {"surrogate", "\xED\xA0\x80", 0, 0},
    {"beyond-u10ffff", "\xF4\x90\x80\x80", 0, 0},
    {"lone-continuation", "\x80", 0, 0},
    {"cut-short", "\xE2\x82", 0, 0},
    {"continuation-missing", "\xE2(\xAC", 0, 0},
    {"five-byte-lead", "\xF8\x88\x80\x80\x80", 0, 0},
};

TEST(Utf8CodePoints, OnlyShortestWellFormedSequencesDecode)
{
    for (const DecodeCase& c : kDecodeCases) {
        std::size_t at = 0;
        const std::optional<char32_t> got = next_code_point(c.text, at);
        EXPECT_EQ(got.value_or(0), c.expected) << c.id;
        EXPECT_EQ(at, c.length) << c.id;
    }
}

TEST(Utf8CodePoints, EveryEncodedCodePointDecodesToItself)
{
    // The lowest and highest value of each encoded length, plus both neighbours of the surrogate
    // range D800 to DFFF.
    for (const char32_t c : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string text;
        append_utf8(text, c);
        std::size_t at = 0;
        // U+0000 is in the list, so 0 cannot stand for a failed decode here.
        EXPECT_EQ(next_code_point(text, at).value_or(0xFFFFFFFF), c) << std::hex << static_cast<unsigned long>(c);
        EXPECT_EQ(at, text.size()) << std::hex << static_cast<unsigned long>(c);
    }
}

}  // namespace
}  // namespace skarveld
