#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skarveld {

// The code point of the UTF-8 sequence at `at`, which then moves past it.
// None for a sequence that is not UTF-8 (cut short, overlong, a surrogate,
// beyond U+10FFFF); `at` is then left where it was.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& at);

// Appends `code_point` (at most U+10FFFF, no surrogate) as UTF-8.
void append_utf8(std::string& text, char32_t code_point);

}  // namespace skarveld
