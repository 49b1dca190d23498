/*
 * Builds one text line per recorded call and stores the finished lines. A caller starts a CallText
 * with the function's name, chains one method per argument and passes the resulting string to
 * Recorder::add, which sends it to the file, the memory copy, both or neither. The chained methods
 * append to one shared buffer at once, so the order of the calls is the order within the line.
 */
#include "simdouble/recorder.h"

#include <charconv>
#include <cstddef>

namespace skarveld::simdouble {
namespace {

// Client strings are read up to this many characters: SimConnect names are
// shorter, and a missing terminator must not make the double read on.
constexpr std::size_t kMaxQuoted = 256;
constexpr char kHex[] = "0123456789ABCDEF";

// Without a format argument to_chars writes the shortest text that reads back as the same value of
// that very type. That is why this is a template: 0.1f comes out as 0.1, while the same float
// widened to double would give 0.10000000149011612. On an error nothing is appended.
template <typename Real>
void append_real(Real value, std::string& out)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

// The byte is made unsigned first, since a negative char would turn into a negative index into
// kHex. A line feed becomes \x0A.
void append_escaped(char c, std::string& out)
{
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
        out += c;
    } else {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
}

}  // namespace

Recorder::Recorder(const std::string& path, bool keep_in_memory) : keep_in_memory_(keep_in_memory)
{
    if (!path.empty()) {
        // Binary, so that every platform writes the same "\n" line ends.
        file_ = std::fopen(path.c_str(), "ab");
    }
}

Recorder::~Recorder()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void Recorder::add(const std::string& line)
{
    if (file_ != nullptr) {
        std::fputs(line.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    if (keep_in_memory_) {
        lines_.push_back(line);
    }
}

CallText::CallText(std::string_view function) : line_(function) {}

void CallText::key(std::string_view name)
{
    line_ += ' ';
    line_ += name;
    line_ += '=';
}

CallText& CallText::number(std::string_view name, std::uint64_t value)
{
    key(name);
    line_ += std::to_string(value);
    return *this;
}

CallText& CallText::signed_number(std::string_view name, std::int64_t value)
{
    key(name);
    line_ += std::to_string(value);
    return *this;
}

CallText& CallText::real(std::string_view name, float value)
{
    key(name);
    append_real(value, line_);
    return *this;
}

CallText& CallText::real(std::string_view name, double value)
{
    key(name);
    append_real(value, line_);
    return *this;
}

// Null is written without quotes, which keeps it apart from the text "null". The dots follow the
// closing quote when no terminator was met in 256 characters; a string of 255 is shown whole.
CallText& CallText::text(std::string_view name, const char* value)
{
    if (value == nullptr) {
        key(name);
        line_ += "null";
        return *this;
    }
    std::size_t length = 0;
    while (length < kMaxQuoted && value[length] != '\0') {
        ++length;
    }
    text(name, std::string_view(value, length));
    if (length == kMaxQuoted) {
        line_ += "...";
    }
    return *this;
}

CallText& CallText::text(std::string_view name, std::string_view value)
{
    key(name);
    line_ += '"';
    for (char c : value) {
        append_escaped(c, line_);
    }
    line_ += '"';
    return *this;
}

CallText& CallText::pointer(std::string_view name, const void* value)
{
    return presence(name, value != nullptr);
}

CallText& CallText::presence(std::string_view name, bool present)
{
    key(name);
    line_ += present ? "set" : "null";
    return *this;
}

CallText& CallText::result(std::int32_t hresult)
{
    line_ += " -> 0x";
    const auto bits = static_cast<std::uint32_t>(hresult);
    // Takes four bits at a time from the top, so there are eight digits with leading zeros kept:
    // -1 gives 0xFFFFFFFF.
    for (int shift = 28; shift >= 0; shift -= 4) {
        line_ += kHex[(bits >> shift) & 0xf];
    }
    return *this;
}

CallText& CallText::word(std::string_view word)
{
    line_ += ' ';
    line_ += word;
    return *this;
}

}  // namespace skarveld::simdouble
