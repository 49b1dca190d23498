/*
 * Checks two narrowing conversions against tables of edge values. In C++ a plain cast of a double
 * outside the target's range is undefined, so the expected results pin down what happens there:
 * integers stop at their limits and floats become infinite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/numbers.h"

namespace skarveld {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

TEST(TruncateToInt, TowardZeroAndSaturated)
{
    struct Case {
        const char* id;
        double value;
        std::int32_t expected;
    };
    // The fraction is dropped toward zero, so -1234.99 gives -1234 and not -1235. The values
    // around 2147483647 are exact in a double, so those rows test the limit itself and not a
    // rounded neighbour.
    constexpr Case kCases[] = {
        {"zero", 0.0, 0},
        {"just-below-one", 0.9, 0},
        {"one", 1.0, 1},
        {"negative-fraction", -0.9, 0},
        {"negative", -1234.99, -1234},
        {"largest", 2147483647.0, kIntMax},
        {"largest-fraction", 2147483646.5, 2147483646},
        {"beyond-largest", 2147483648.0, kIntMax},
        {"smallest", -2147483648.0, kIntMin},
        {"beyond-smallest", -2147483649.5, kIntMin},
        {"huge", 1e300, kIntMax},
        {"plus-infinity", kInf, kIntMax},
        {"minus-infinity", -kInf, kIntMin},
        {"nan", kNaN, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(truncate_to_int(c.value), c.expected) << c.id;
    }
}

TEST(NarrowToFloat, InRangeRoundsOutOfRangeBecomesInfinity)
{
    struct Case {
        const char* id;
        double value;
        float expected;
    };
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    constexpr float kFloatInf = std::numeric_limits<float>::infinity();
    // 1e39 lies above the largest float, about 3.4e38, and 1e-60 below the smallest subnormal one,
    // about 1.4e-45, so one becomes infinite and the other zero.
    constexpr Case kCases[] = {
        {"exact", 250.5, 250.5f},
        {"mach", 0.78, 0.78f},
        {"negative", -3000.25, -3000.25f},
        {"float-max", static_cast<double>(kFloatMax), kFloatMax},
        {"beyond-max", 1e39, kFloatInf},
        {"beyond-min", -1e300, -kFloatInf},
        {"infinity", kInf, kFloatInf},
        {"tiny", 1e-60, 0.0f},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(narrow_to_float(c.value), c.expected) << c.id;
    }
    // NaN equals nothing, itself included, so it cannot be a row compared by EXPECT_EQ.
    EXPECT_TRUE(std::isnan(narrow_to_float(kNaN)));
}

}  // namespace
}  // namespace skarveld
