/*
 * Checks how start_encoder_run moves the encoder timer on and how input resets it. The table test
 * runs once to record a starting zulu time, then moves the time and runs again, so the change it
 * measures comes from the second run alone. The other test passes true for input, then false, and
 * looks at the state each run leaves.
 */
#include "hardware/encoder_timing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace skarveld::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Only that the timer stays a number from 0 to below 100.
constexpr float kAnyTime = -1.0f;

// The expected timer is timer_before plus the dial steps divided by the rate. At rate 4, going
// from 109.82 to 110.22 takes the dial from 98 round to 2: 4 simulated tenths, 1 real tenth, so 20
// becomes 21.
struct Case {
    const char* id;
    float rate;
    float zulu_before;
    float zulu_after;
    float timer_before;
    float timer_after;
};

// Zulu values sit a little past a tenth, clear of the truncation edge.
constexpr Case kCases[] = {
    {"one-tenth", 1.0f, 100.02f, 100.12f, 20.0f, 21.0f},
    {"same-tenth", 1.0f, 100.02f, 100.07f, 20.0f, 20.0f},
    {"dial-wraps-98-to-1", 1.0f, 109.82f, 110.12f, 20.0f, 23.0f},
    {"dial-wraps-at-rate-4", 4.0f, 109.82f, 110.22f, 20.0f, 21.0f},
    {"rate-4-counts-real-time", 4.0f, 100.02f, 100.42f, 20.0f, 21.0f},
    {"rate-half-counts-real-time", 0.5f, 100.02f, 100.12f, 20.0f, 22.0f},
    {"timer-restarts-at-100", 1.0f, 100.02f, 100.12f, 99.5f, 0.0f},
    {"rate-unknown-counts-as-1", 0.0f, 100.02f, 100.32f, 20.0f, 23.0f},
    {"rate-nan-counts-as-1", kNaN, 100.02f, 100.32f, 20.0f, 23.0f},
    {"rate-negative-counts-as-1", -2.0f, 100.02f, 100.32f, 20.0f, 23.0f},
    {"rate-infinite-counts-as-1", kInf, 100.02f, 100.32f, 20.0f, 23.0f},
    {"rate-tiny-restarts", 1e-30f, 100.02f, 100.12f, 20.0f, 0.0f},
    {"zulu-nan-reads-0", 1.0f, 100.52f, kNaN, 1.0f, 96.0f},
    {"zulu-infinite-reads-0", 1.0f, 100.52f, kInf, 1.0f, 96.0f},
    {"zulu-huge-stays-on-dial", 1.0f, 100.02f, 3.0e38f, 20.0f, kAnyTime},
    {"zulu-negative-made-positive", 1.0f, 100.02f, -100.12f, 20.0f, 21.0f},
};

TEST(EncoderTiming, TheTimerCountsRealTenthsAcrossTheDialAndAnyRate)
{
    for (const Case& c : kCases) {
        EncoderState state;
        state.clock.LHY1 = c.rate;
        state.clock.delta_time = c.zulu_before;
        start_encoder_run(state, false);
        // Set only after the first run, which may move the timer itself.
        state.clock.compare_deltat = c.timer_before;
        state.clock.delta_time = c.zulu_after;

        start_encoder_run(state, false);

        const float t = state.clock.compare_deltat;
        if (c.timer_after == kAnyTime) {
            EXPECT_TRUE(t >= 0.0f && t < 100.0f) << c.id << " " << t;
        } else {
            EXPECT_NEAR(t, c.timer_after, 1e-3) << c.id;
        }
        // Even a NaN, infinite or huge time must leave a dial reading from 0 to 99.
        EXPECT_GE(state.clock.deltatime_onedec, 0) << c.id;
        EXPECT_LT(state.clock.deltatime_onedec, 100) << c.id;
    }
}

TEST(EncoderTiming, InputTakesEveryPermissionAndRestartsTheTimer)
{
    EncoderState state;
    state.clock.compare_deltat = 42.0f;
    state.sendaltdetect = 2;
    start_encoder_run(state, true);
    EXPECT_EQ(state.clock.compare_deltat, 0.0f);
    EXPECT_EQ(state.clock.deltatime_pause, 1);
    EXPECT_EQ(state.sendaltdetect, 0);
    const SendPermissions& p = state.permissions;
    // One permission left at 1 is enough to make the sum non-zero.
    EXPECT_EQ(p.SPD_send + p.MACH_send + p.HDG_send + p.ALT_send + p.VS_send + p.FPA_send +
                  p.baro_send,
              0);

    // A single run without input ends the pause and brings sendaltdetect back to 1.
    start_encoder_run(state, false);
    EXPECT_EQ(state.clock.deltatime_pause, 0);
    EXPECT_EQ(state.sendaltdetect, 1);
}

}  // namespace
}  // namespace skarveld::test
