#pragma once
#include <cstdint>
#include <limits>

namespace skarveld {

// Float-to-integer conversions for values that came from the panel or the
// simulator: truncation toward zero, saturating at the type's limits, and 0
// for NaN, so no input can make the conversion undefined.
template <typename Int>
constexpr Int saturating_trunc(double value)
{
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (!(value == value)) {
        return 0;
    }
    if (value <= lowest) {
        return std::numeric_limits<Int>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(value);
}

// Double to float that overflows to infinity rather than being undefined.
constexpr float narrow_to_float(double value)
{
    if (value > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -std::numeric_limits<float>::max()) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// An unsigned event data word travels in the signed 32-bit slot of the link
// with the same bit pattern.
constexpr std::int32_t as_data_word(std::uint32_t word)
{
    return static_cast<std::int32_t>(word);
}

}  // namespace skarveld
