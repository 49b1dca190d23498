/*
 * Compares a double with the target type's limits before casting, so the cast never meets a number
 * out of range; rounding goes through the truncating path.
 */
#include "sim/sim_values.h"

#include <cmath>
#include <limits>

namespace skarveld {

std::int32_t truncate_to_int(double value)
{
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // NaN compares false with both limits and would otherwise reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= kMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t round_to_int(double value)
{
    // NaN and infinities pass through std::round unchanged; -2.5 becomes -3.
    return truncate_to_int(std::round(value));
}

float narrow_to_float(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace skarveld
