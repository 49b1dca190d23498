#include <gtest/gtest.h>

#include "simdouble/frame_time.h"

namespace skarveld::simdouble {
namespace {

struct FrameStart {
    double fps;
    std::uint64_t frame;
    std::int64_t ms;
};

// The client's event is raised at these milliseconds: never before the
// double's own count reaches the frame, and not a millisecond later.
constexpr FrameStart kFrameStarts[] = {
    {30, 0, 0},   {30, 1, 34},   {30, 3, 100},   {60, 1, 17},      {100, 1, 10},
    {1000, 7, 7}, {0.5, 1, 2000}, {7, 1, 143},   {0.7, 21, 30000},
    {11.2, 21, 1875},  // the exact quotient, rounded up, is a millisecond late
};

TEST(FrameTime, EachFrameStartsAtTheFirstMillisecondTheDoubleCountsIt)
{
    for (const FrameStart& c : kFrameStarts) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, frame " << c.frame);
        EXPECT_EQ(frame_start_ms(c.frame, c.fps), c.ms);
        EXPECT_EQ(frame_at(c.ms, c.fps), c.frame);
        if (c.ms > 0) {
            EXPECT_EQ(frame_at(c.ms - 1, c.fps), c.frame - 1);
        }
    }
}

}  // namespace
}  // namespace skarveld::simdouble
