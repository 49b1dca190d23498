/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions and a stricter one for paths.
 * Ordinary text converts even when malformed and reports that through a flag, while a malformed or
 * overlong path is refused and leaves the output empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/wide_text.h"

namespace skarveld {
namespace {

struct TextCase {
    const char* id;
    const char* utf8;
    const wchar_t* utf16;
};

// The byte escapes keep the UTF-8 independent of the source file's encoding. F0 9F 9B AB is
// U+1F6EB, which takes two UTF-16 units, D83D DEEB.
constexpr TextCase kTexts[] = {
    {"ascii", "C:\\Users\\Pilot", L"C:\\Users\\Pilot"},
    {"latin-1-name", "C:\\Users\\Jos\xC3\xA9", L"C:\\Users\\Jos\u00e9"},
    {"beyond-latin-1", "C:\\Users\\\xC5\x81ucja \xE6\x97\x85", L"C:\\Users\\\u0141ucja \u65c5"},
    {"surrogate-pair", "C:\\\xF0\x9F\x9B\xAB", L"C:\\\U0001F6EB"},
    {"empty", "", L""},
};

TEST(WideText, Utf8AndUtf16RoundTrip)
{
    for (const TextCase& c : kTexts) {
        // Starts as the opposite of the expected result, so a call that leaves the flag alone
        // fails.
        bool valid = false;
        EXPECT_EQ(utf16_of(c.utf8, &valid), c.utf16) << c.id;
        EXPECT_TRUE(valid) << c.id;
        EXPECT_EQ(utf8_of(c.utf16), c.utf8) << c.id;
    }
}

struct PathCase {
    const char* id;
    std::string utf8;
    bool accepted;
    // Null where only acceptance is checked.
    const wchar_t* wide;
};

const PathCase kPaths[] = {
    {"generic-slashes", "C:/Users/Jos\xC3\xA9/AppData", true, L"C:\\Users\\Jos\u00e9\\AppData"},
    // One byte per character, as a narrowing of "José" gives: no UTF-8.
    {"latin-1-bytes", "C:\\Users\\Jos\xE9", false, L""},
    {"cut-sequence", "C:\\Users\\Jos\xC3", false, L""},
    {"longest-path", std::string(32767, 'a'), true, nullptr},
    {"longer-than-any-path", std::string(32768, 'a'), false, L""},
};

TEST(WideText, PathsWidenOnlyFromValidUtf8)
{
    for (const PathCase& c : kPaths) {
        // The old text shows that a refused path clears the output, since those rows expect an
        // empty string.
        std::wstring wide = L"left over";
        EXPECT_EQ(widen_path(c.utf8, wide), c.accepted) << c.id;
        if (c.wide != nullptr) {
            EXPECT_EQ(wide, c.wide) << c.id;
        }
    }
}

TEST(WideText, InvalidTextStillShowsWithReplacementCharacters)
{
    bool valid = true;
    // E9 opens a three-byte sequence, but the text ends there; the one bad byte becomes one
    // U+FFFD.
    EXPECT_EQ(utf16_of("Jos\xE9", &valid), L"Jos\ufffd");
    EXPECT_FALSE(valid);
}

}  // namespace
}  // namespace skarveld
