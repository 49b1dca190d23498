#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/utf8_text.h"

namespace skarveld {
namespace {

// A cut that would fall inside a character of two, three or four bytes ends
// before that character; one that falls between characters, or in bytes that
// are no UTF-8, stays where the limit is.
TEST(Utf8Text, ACutNeverSplitsACharacter)
{
    struct Case {
        const char* id;
        std::string_view text;
        std::size_t most;
        std::string_view kept;
    };
    constexpr Case kCases[] = {
        {"short-enough", "Jos\xc3\xa9", 5, "Jos\xc3\xa9"},
        {"between-characters", "Jos\xc3\xa9 Ma", 5, "Jos\xc3\xa9"},
        {"inside-two-bytes", "Jos\xc3\xa9", 4, "Jos"},
        {"inside-three-bytes", "a\xe6\x97\x85z", 3, "a"},
        {"before-last-of-three", "a\xe6\x97\x85z", 2, "a"},
        {"inside-four-bytes", "ab\xf0\x9f\x98\x80", 5, "ab"},
        {"ascii", "plain text", 5, "plain"},
        {"zero", "\xc3\xa9", 0, ""},
        {"continuation-run", "\x80\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(utf8_prefix(c.text, c.most), c.kept) << c.id;
        EXPECT_LE(utf8_prefix(c.text, c.most).size(), c.most) << c.id;
    }
}

}  // namespace
}  // namespace skarveld
