#pragma once
#include <array>
#include <string>
#include <string_view>

namespace skarveld::emu {

// Three text lines drawing `text` in seven-segment style: digits, '-', 'o',
// 'S', 't', 'd' and ' ' three columns wide, '.' one column wide. Other
// characters draw as '8' with every segment lit, so nothing goes missing.
std::array<std::string, 3> big_text(std::string_view text);

}  // namespace skarveld::emu
