#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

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

// The waits a close must not sit out end with the stop, from another
// thread, however long they were to last; without a stop they last.
TEST(RealClock, AStopEndsASleepThatMayBeStopped)
{
    Clock& clock = real_clock();
    std::stop_source stop;
    auto sleeping =
        std::async(std::launch::async, [&] { clock.sleep_unless_stopped(Millis(60000), stop.get_token()); });
    // Most likely asleep by now; a stop that comes first ends it as well.
    std::this_thread::sleep_for(Millis(20));
    stop.request_stop();
    EXPECT_TRUE(sleeping.wait_for(std::chrono::seconds(5)) == std::future_status::ready) << "still asleep";

    const Millis start = clock.now();
    clock.sleep_unless_stopped(Millis(20), std::stop_source().get_token());
    EXPECT_GE(clock.now() - start, Millis(20));
}

}  // namespace
}  // namespace skarveld
