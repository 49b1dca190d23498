#include "app/option_file.h"

#include <cstdio>
#include <string_view>

#include "base/file_open.h"

namespace skarveld {
namespace {

// An option file holds one digit; a first word that does not end within this
// many bytes is malformed, so a huge file costs one small read.
constexpr std::size_t kReadLimit = 64;
// More digits than this cannot be an option value and would overflow.
constexpr std::size_t kMostDigits = 9;

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal number of the first word, or -1 when there is none.
// `complete` is false when the file may go on past `text`.
int leading_number(std::string_view text, bool complete)
{
    std::size_t at = 0;
    while (at < text.size() && is_space(text[at])) {
        ++at;
    }
    const std::size_t first_digit = at;
    int value = 0;
    while (at < text.size() && is_digit(text[at])) {
        if (at - first_digit == kMostDigits) {
            return -1;
        }
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == first_digit || (at == text.size() && !complete)) {
        return -1;
    }
    return value;
}

}  // namespace

int read_option_file(const std::string& path, int highest)
{
    std::FILE* file = open_file(path, "rb");
    if (file == nullptr) {
        return 0;
    }
    char bytes[kReadLimit];
    const std::size_t count = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    const int value = leading_number(std::string_view(bytes, count), count < kReadLimit);
    return value >= 0 && value <= highest ? value : 0;
}

ReplaceStatus write_option_file(const std::string& path, int value, Clock& clock, const TextSink& log)
{
    if (value < 0 || value > 9) {
        return {false, "the value is not one digit"};
    }
    const char digit = static_cast<char>('0' + value);
    return replace_setting_file(path, std::string_view(&digit, 1), clock, log);
}

}  // namespace skarveld
