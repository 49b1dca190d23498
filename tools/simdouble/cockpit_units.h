#pragma once

namespace skarveld::simdouble {

// The Airbus FCU's window ranges, in the pilot's units, that every cockpit
// table keeps its values within.
inline constexpr double kDegrees = 360;
inline constexpr double kMinKnots = 100;
inline constexpr double kMaxKnots = 399;
inline constexpr double kMinMach = 0.10;
inline constexpr double kMaxMach = 0.99;
inline constexpr double kMinFeet = 100;
inline constexpr double kMaxFeet = 49000;
inline constexpr double kMaxFeetPerMinute = 6000;
inline constexpr double kMaxPathAngle = 9.9;  // degrees

// The module's barometer word is hPa x 16; one hectopascal in inches of
// mercury converts it for the inHg variables.
inline constexpr double kBaroWordPerHpa = 16;
inline constexpr double kHpaPerInHg = 33.86389;

}  // namespace skarveld::simdouble
