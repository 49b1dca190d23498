#pragma once
#include <optional>

namespace skarveld {

// The Windows-1252 code page (the one exe.xml is usually declared in), as
// Windows converts it: bytes below 0x80 and from 0xA0 are the code points of
// the same number; 0x80 to 0x9F hold typographic signs, and the five of them
// Windows leaves unassigned stand for the control code of the same number.
char32_t windows_1252_code_point(unsigned char byte);

// The byte that stands for `code_point`; none when the code page has none.
std::optional<unsigned char> windows_1252_byte(char32_t code_point);

}  // namespace skarveld
