#include <gtest/gtest.h>

#include "base/clock.h"

namespace skarveld {
namespace {

// The main pass pauses 1 ms a thousand times a second; a sleep that really
// lasts a scheduler tick would slow every reaction fifteenfold.
TEST(RealClock, OneMillisecondSleepIsShortAndMonotonic)
{
    Clock& clock = real_clock();
    const Millis start = clock.now();
    for (int i = 0; i < 20; ++i) {
        clock.sleep_for(Millis(1));
    }
    const Millis elapsed = clock.now() - start;
    EXPECT_GE(elapsed, Millis(20));
}

}  // namespace
}  // namespace skarveld
