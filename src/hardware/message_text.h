#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace skarveld {

// The text of the panel's messages: a decimal code, optionally a comma and a
// decimal value, ended by ';'. Every reader here is bounded to the text it
// is given and safe for any bytes.

struct FramedMessage {
    std::string_view text;  // without its ';'
    std::size_t end;        // offset just past its ';', or the end of the input
    bool terminated;        // its ';' has arrived
};

// The first message: leading semicolons skipped, up to the next ';' or the
// end of the input. None when the input holds only semicolons or nothing.
std::optional<FramedMessage> first_message(std::string_view text);

// The part of a message before its first comma (all of it without one).
std::string_view code_text(std::string_view message);

// The leading integer as atoi reads it (white space, sign, digits),
// saturated to the int range; 0 when there is none.
int leading_code(std::string_view text);

// The leading decimal number (white space, sign, digits, a fraction) as a
// float, saturated to the finite float range; 0 when there is none. No
// exponent, "inf" or "nan": the panel sends plain decimals.
float leading_decimal(std::string_view text);

// Copies `bytes` to `out` without their NUL bytes and terminates it; `out`
// holds bytes.size() + 1 and may be bytes.data() itself. The length copied.
std::size_t copy_without_nul(char* out, std::string_view bytes);

}  // namespace skarveld
