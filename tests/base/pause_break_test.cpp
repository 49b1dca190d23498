/*
 * Checks that raising a PauseBreak stops its pause token, both for a pause yet to come and for one
 * running on another thread.
 */
#include "base/pause_break.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "base/clock.h"

namespace skarveld {
namespace {

using namespace std::chrono_literals;

TEST(PauseBreak, ARaiseBetweenPausesEndsTheNextUntilCleared)
{
    PauseBreak pause;
    EXPECT_FALSE(pause.pause_token().stop_requested());
    pause.raise();
    EXPECT_TRUE(pause.pause_token().stop_requested());
    EXPECT_TRUE(pause.pause_token().stop_requested()) << "kept until the requests are taken";
    pause.clear();
    EXPECT_FALSE(pause.pause_token().stop_requested());
}

TEST(PauseBreak, ARaiseEndsThePauseUnderWay)
{
    PauseBreak pause;
    const std::stop_token token = pause.pause_token();
    auto sleeping = std::async(std::launch::async, [&token] { real_clock().sleep_unless_stopped(60s, token); });
    pause.raise();
    // The 10 s limit is far below the 60 s sleep, so a sleep that ran its full course would miss
    // it; a raise that comes before the sleep starts passes too.
    EXPECT_TRUE(sleeping.wait_for(10s) == std::future_status::ready) << "still pausing after the raise";
}

}  // namespace
}  // namespace skarveld
