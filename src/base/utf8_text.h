#pragma once
#include <cstddef>
#include <string_view>

namespace skarveld {

// The longest start of `text` of at most `most` bytes that does not end
// inside a UTF-8 character, so a cut line still reads as text. Bytes that
// are not UTF-8 are cut where the limit falls.
inline std::string_view utf8_prefix(std::string_view text, std::size_t most)
{
    if (text.size() <= most) {
        return text;
    }
    // A character has at most three continuation bytes (10xxxxxx) after its first.
    constexpr std::size_t kMostContinuations = 3;
    std::size_t end = most;
    while (end > 0 && most - end < kMostContinuations && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        end = most;
    }
    return text.substr(0, end);
}

}  // namespace skarveld
