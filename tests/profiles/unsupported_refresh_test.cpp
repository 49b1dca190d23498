// The unsupported profile's refresh list, spelt out: what it asks of the
// module decides whether another profile can ever take over.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "profiles/unsupported/unsupported_refresh.h"

namespace skarveld {
namespace {

struct Pair {
    const char* id;
    std::uint32_t event;
    std::int32_t data;
};

// In sending order. The presence request carries "PING" in ASCII, the word
// the module answers; the Fenix altitude goes by the module's own number.
constexpr Pair kExpected[] = {
    {"fbw-marker", 277, 19},
    {"fenix-marker", 341, 46},
    {"a320-marker", 342, 47},
    {"presence", 345, 0x50494E47},
    {"fenix-altitude", 349, 77},
    {"inibuilds-marker", 499, 118},
};

TEST(UnsupportedRefresh, ListIsTheSixPairsInOrder)
{
    ASSERT_EQ(std::size(kUnsupportedRefresh), std::size(kExpected));
    for (std::size_t row = 0; row < std::size(kExpected); ++row) {
        const Pair& expected = kExpected[row];
        EXPECT_EQ(kUnsupportedRefresh[row].event, expected.event) << expected.id;
        EXPECT_EQ(kUnsupportedRefresh[row].data, expected.data) << expected.id;
    }
}

}  // namespace
}  // namespace skarveld
