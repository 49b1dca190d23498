/*
 * Cuts raw panel text into messages and reads the integers and decimals in them, without
 * allocating or looking past the end of the view. first_message frames a message at its
 * semicolons, code_text keeps what stands before the comma, and the two number readers share
 * skip_to_digits, so both accept the same white space and sign. No state is kept. The returned
 * views point into the caller's buffer and hold only while that text stays in place.
 */
#include "hardware/message_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>

namespace skarveld {
namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips white space and an optional sign; true when the sign was '-'.
bool skip_to_digits(std::string_view text, std::size_t& i)
{
    while (i < text.size() && is_space(text[i])) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    return negative;
}

std::size_t count_digits(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
    }
    return i - from;
}

// An integer part longer than this is beyond the float range (FLT_MAX is
// about 3.4e38, 39 digits).
constexpr std::size_t kFloatIntegerDigits = 39;
// Fraction digits beyond these cannot change a float.
constexpr std::size_t kFractionDigits = 30;

}  // namespace

std::optional<FramedMessage> first_message(std::string_view text)
{
    // Empty messages vanish here: in ";;12,5;" the start is 2, the text is "12,5" and `end` is 7,
    // so a caller that removes `end` characters takes the two stray semicolons along.
    const std::size_t start = text.find_first_not_of(';');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t semicolon = text.find(';', start);
    if (semicolon == std::string_view::npos) {
        return FramedMessage{text.substr(start), text.size(), false};
    }
    return FramedMessage{text.substr(start, semicolon - start), semicolon + 1, true};
}

std::string_view code_text(std::string_view message)
{
    return message.substr(0, message.find(','));
}

int leading_code(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = skip_to_digits(text, i);
    // One past INT_MAX is the magnitude of INT_MIN; accumulation stops there.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        // Limiting every step keeps the product within long long however many digits follow.
        // "99999999999" stops at 2147483648, which the last clamp turns into 2147483647, or into
        // -2147483648 after a minus sign.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    }
    return static_cast<int>(std::clamp(negative ? -magnitude : magnitude, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

float leading_decimal(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = skip_to_digits(text, i);
    // Leading zeros must not count towards the 39-digit limit below. The last digit stays, so
    // "0007" becomes "7" and "0" remains "0".
    while (i + 1 < text.size() && text[i] == '0' && is_digit(text[i + 1])) {
        ++i;
    }
    const std::string_view integer = text.substr(i, count_digits(text, i));
    i += integer.size();
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        fraction = text.substr(i + 1, std::min(count_digits(text, i + 1), kFractionDigits));
    }
    double magnitude = 0.0;
    if (integer.size() > kFloatIntegerDigits) {
        magnitude = FLT_MAX;
    } else if (!integer.empty() || !fraction.empty()) {
        // "0<integer>.<fraction>" in a bounded buffer, read exactly by from_chars.
        char digits[1 + kFloatIntegerDigits + 1 + kFractionDigits];
        std::size_t n = 0;
        digits[n++] = '0';
        n += integer.copy(digits + n, integer.size());
        digits[n++] = '.';
        n += fraction.copy(digits + n, fraction.size());
        std::from_chars(digits, digits + n, magnitude, std::chars_format::fixed);
        // A 39-digit integer can still exceed FLT_MAX, and converting such a double to float would
        // be undefined, so the limit comes before the cast.
        magnitude = std::min(magnitude, static_cast<double>(FLT_MAX));
    }
    const auto value = static_cast<float>(magnitude);
    return negative ? -value : value;
}

std::size_t copy_without_nul(char* out, std::string_view bytes)
{
    std::size_t length = 0;
    for (const char c : bytes) {
        // The write index never passes the read index, which is what lets `out` be the source
        // itself.
        if (c != '\0') {
            out[length++] = c;
        }
    }
    out[length] = '\0';
    return length;
}

}  // namespace skarveld
