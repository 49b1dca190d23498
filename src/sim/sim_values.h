#pragma once
// Conversions of values received from the simulator, which may hold any bit
// pattern: out-of-range and NaN inputs get defined results instead of the
// undefined behaviour of a plain cast.
#include <cstdint>

namespace skarveld {

// Truncation toward zero, saturated to the int32 range; NaN gives 0.
std::int32_t truncate_to_int(double value);

// Rounding half away from zero, saturated to the int32 range; NaN gives 0.
std::int32_t round_to_int(double value);

// Narrowing to float; values beyond the float range become infinities of
// their sign, NaN stays NaN.
float narrow_to_float(double value);

}  // namespace skarveld
