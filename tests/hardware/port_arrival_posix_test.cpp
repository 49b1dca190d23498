/*
 * Checks on pseudo terminals that PortArrival yields something poll can wait on, ready exactly
 * while bytes wait at the armed port. The fixture links two terminals as ports 3 and 4; tests open
 * them, write from the far side and poll. arm is called again after a read or a change of port,
 * and gives -1 when no port is open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "hardware/panel_port.h"
#include "hardware/serial_port.h"
#include "pty_support.h"

namespace skarveld {
namespace {

// True once the waitable polls readable, waiting at most `limit`.
bool readable(std::intptr_t waitable, std::chrono::milliseconds limit)
{
    // A zero limit only looks at the present state, which suits checks that nothing is there.
    pollfd wait{static_cast<int>(waitable), POLLIN, 0};
    return poll(&wait, 1, static_cast<int>(limit.count())) == 1 && (wait.revents & POLLIN) != 0;
}

constexpr std::chrono::milliseconds kNow{0};

class PortArrivalTest : public ::testing::Test {
protected:
    // ASSERT is used so that a failed setup keeps the test body from opening ports that do not
    // exist.
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        ASSERT_TRUE(three.ok() && four.ok());
        ASSERT_TRUE(folder.link(3, three.path()));
        ASSERT_TRUE(folder.link(4, four.path()));
    }
    test::PortFolder folder;
    test::Pty three;
    test::Pty four;
};

TEST(PortArrival, NoPortHasNoWaitable)
{
    PortArrival arrival;
    EXPECT_EQ(arrival.arm(kNoPort), -1);
    EXPECT_EQ(arrival.arm(kNoPort), -1) << "again";
}

TEST_F(PortArrivalTest, ReadyWhileBytesWait)
{
    const PortHandle h = OpenPort(3);
    ASSERT_FALSE(h.is_none());
    PortArrival arrival;
    const std::intptr_t waitable = arrival.arm(h);
    ASSERT_NE(waitable, -1);
    EXPECT_FALSE(readable(waitable, kNow)) << "nothing has arrived";

    three.write_to_port("1;");
    EXPECT_TRUE(readable(waitable, test::kCrossingLimit));
    EXPECT_EQ(arrival.arm(h), waitable) << "still armed on the same port";
    EXPECT_TRUE(readable(waitable, kNow)) << "the bytes still wait";

    char chunk[kChunkSize + 1];
    EXPECT_EQ(ReadAvailable(h, chunk, kChunkSize), 2);
    // Arming again after the read must not report bytes that were already taken.
    EXPECT_FALSE(readable(arrival.arm(h), kNow)) << "all taken";
    ClosePort(h);
    EXPECT_EQ(arrival.arm(kNoPort), -1) << "after the port closed";
}

// Armed on another port, it follows that port's bytes only.
TEST_F(PortArrivalTest, FollowsTheHandleItIsArmedOn)
{
    const PortHandle a = OpenPort(3);
    const PortHandle b = OpenPort(4);
    ASSERT_FALSE(a.is_none());
    ASSERT_FALSE(b.is_none());
    PortArrival arrival;
    ASSERT_NE(arrival.arm(a), -1);
    const std::intptr_t on_b = arrival.arm(b);
    ASSERT_NE(on_b, -1);

    three.write_to_port("x");
    // Waits until the byte has really reached the first port; otherwise the check below could pass
    // merely because it was still on its way.
    ASSERT_TRUE(three.wait_at_port(1));
    EXPECT_FALSE(readable(on_b, kNow)) << "bytes on the other port";
    four.write_to_port("y");
    EXPECT_TRUE(readable(on_b, test::kCrossingLimit));
    ClosePort(a);
    ClosePort(b);
}

TEST_F(PortArrivalTest, PanelPortArmsOnItsCurrentPort)
{
    PanelPort port;
    EXPECT_EQ(port.arm_arrival(), -1) << "no port open";
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());
    const std::intptr_t waitable = port.arm_arrival();
    ASSERT_NE(waitable, -1);
    EXPECT_FALSE(readable(waitable, kNow));

    three.write_to_port("1;");
    EXPECT_TRUE(readable(waitable, test::kCrossingLimit));
    char chunk[kChunkSize + 1];
    // Two bytes were written, yet the result is 1: unlike ReadAvailable, receiveData does not
    // return a byte count here.
    EXPECT_EQ(port.receiveData(chunk), 1);
    EXPECT_FALSE(readable(port.arm_arrival(), kNow)) << "all taken";

    port.closeSerial();
    EXPECT_EQ(port.arm_arrival(), -1) << "closed";
}

}  // namespace
}  // namespace skarveld
