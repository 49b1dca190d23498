#pragma once
// Conversions of numbers received from the panel, the simulator or files,
// which may hold any value: out-of-range and NaN inputs get defined results
// instead of the undefined behaviour of a plain cast.
#include <cmath>
#include <cstdint>
#include <limits>

namespace skarveld {

// Truncation toward zero, saturating at the type's limits; NaN gives 0.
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

constexpr std::int32_t truncate_to_int(double value)
{
    return saturating_trunc<std::int32_t>(value);
}

// Rounding half away from zero, saturated like truncation.
inline std::int32_t round_to_int(double value)
{
    return truncate_to_int(std::round(value));
}

// Double to float; beyond the float range it becomes an infinity of its sign,
// and NaN stays NaN.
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
