/*
 * Translates between the simulation variables, held as doubles and strings, and the fixed-size
 * byte fields of SimConnect data. Writing looks the variable up by name, narrows it to the datum's
 * type and appends its raw bytes; reading reverses that and updates variables that already exist.
 * Text and number types take separate branches, each with its own map.
 */
#include "simdouble/datum_codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace skarveld::simdouble {
namespace {

template <typename T>
void append_raw(const T& value, std::vector<std::byte>& out)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

template <typename T>
T read_raw(std::span<const std::byte> bytes)
{
    // Copied rather than read through a cast pointer, since a datum can start at an unaligned
    // offset. The span must hold at least sizeof(T) bytes.
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

template <typename Int>
Int saturate(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The limits as doubles: the upper one rounds up to a power of two, so
    // anything at or above it saturates.
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // For 64 bits, 2^63 - 1 becomes 2^63 here, which a cast could not represent; the 32-bit limit
    // stays exact.
    constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= low) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= high) {
        return std::numeric_limits<Int>::max();
    }
    // Both ends are excluded by now, so the cast is defined; it drops the fraction, turning -2.7
    // into -2.
    return static_cast<Int>(value);
}

void append_number(sc::SIMCONNECT_DATATYPE type, double value, std::vector<std::byte>& out)
{
    switch (type) {
    case sc::SIMCONNECT_DATATYPE_INT32:
        append_raw(saturate_int32(value), out);
        break;
    case sc::SIMCONNECT_DATATYPE_INT64:
        append_raw(saturate_int64(value), out);
        break;
    case sc::SIMCONNECT_DATATYPE_FLOAT32:
        append_raw(narrow_float(value), out);
        break;
    default:
        append_raw(value, out);
        break;
    }
}

double read_number(sc::SIMCONNECT_DATATYPE type, std::span<const std::byte> bytes)
{
    switch (type) {
    case sc::SIMCONNECT_DATATYPE_INT32:
        return read_raw<std::int32_t>(bytes);
    case sc::SIMCONNECT_DATATYPE_INT64:
        return static_cast<double>(read_raw<std::int64_t>(bytes));
    case sc::SIMCONNECT_DATATYPE_FLOAT32:
        return read_raw<float>(bytes);
    default:
        return read_raw<double>(bytes);
    }
}

// The string in a fixed field of `size` bytes, always with a terminating zero.
void append_text(const std::string& text, std::size_t size, std::vector<std::byte>& out)
{
    // Needs a size of at least 1. In an 8-byte field a ten-character text keeps seven characters
    // and one zero, and "ABC" is followed by five zeros.
    const std::size_t length = std::min(text.size(), size - 1);
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    out.insert(out.end(), bytes, bytes + length);
    out.insert(out.end(), size - length, std::byte{0});
}

}  // namespace

std::int32_t saturate_int32(double value) { return saturate<std::int32_t>(value); }
std::int64_t saturate_int64(double value) { return saturate<std::int64_t>(value); }

float narrow_float(double value)
{
    // Checked before the cast, which is undefined for finite values out of range. NaN fails both
    // comparisons and stays NaN.
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -largest) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

void append_value(const Datum& datum, const SimVars& vars, std::vector<std::byte>& out)
{
    const std::size_t size = datum_size(datum.type);
    if (is_text_type(datum.type)) {
        const auto text = vars.strings.find(datum.name);
        append_text(text == vars.strings.end() ? std::string() : text->second, size, out);
        return;
    }
    const auto number = vars.numbers.find(datum.name);
    append_number(datum.type, number == vars.numbers.end() ? 0.0 : number->second, out);
}

void store_value(const Datum& datum, std::span<const std::byte> bytes, SimVars& vars)
{
    if (is_text_type(datum.type)) {
        const auto text = vars.strings.find(datum.name);
        // Unknown names are ignored, so a client cannot create variables by writing.
        if (text != vars.strings.end()) {
            const auto* chars = reinterpret_cast<const char*>(bytes.data());
            // The search leaves out the last byte: eight bytes without a zero give seven
            // characters.
            const std::size_t length = std::find(chars, chars + bytes.size() - 1, '\0') - chars;
            text->second.assign(chars, length);
        }
        return;
    }
    const auto number = vars.numbers.find(datum.name);
    if (number != vars.numbers.end()) {
        number->second = read_number(datum.type, bytes);
    }
}

}  // namespace skarveld::simdouble
