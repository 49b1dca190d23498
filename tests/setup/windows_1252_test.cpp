#include "setup/windows_1252.h"

#include <gtest/gtest.h>

namespace skarveld {
namespace {

struct Sign {
    unsigned char byte;
    char32_t code_point;
};

constexpr Sign kSigns[] = {
    {0x41, U'A'}, {0x80, 0x20AC}, {0x81, 0x81}, {0x8A, 0x0160}, {0x8D, 0x8D},
    {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0xA0}, {0xE9, 0xE9}, {0xFF, 0xFF},
};

TEST(Windows1252, EveryByteStandsForOneCharacterAndBack)
{
    for (const Sign& s : kSigns) {
        EXPECT_EQ(windows_1252_code_point(s.byte), s.code_point) << int(s.byte);
    }
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(windows_1252_byte(windows_1252_code_point(byte)), byte) << b;
    }
    // Byte 0x80 is the euro sign, not the control code U+0080; a Cyrillic
    // letter and an emoji have no byte.
    EXPECT_FALSE(windows_1252_byte(0x80).has_value());
    EXPECT_FALSE(windows_1252_byte(0x0414).has_value());
    EXPECT_FALSE(windows_1252_byte(0x1F6E9).has_value());
}

}  // namespace
}  // namespace skarveld
