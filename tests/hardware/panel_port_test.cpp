/*
 * Checks that the port functions and a PanelPort that was never opened accept calls without a port
 * and report that nothing was sent or received.
 */
#include "hardware/panel_port.h"

#include <gtest/gtest.h>

#include <cstring>

#include "hardware/serial_port.h"

namespace skarveld {
namespace {

TEST(NoPort, EveryOperationDoesNothing)
{
    char chunk[kChunkSize + 1];
    // Filled with non-zero bytes so that an empty string afterwards proves the call wrote the
    // terminator.
    std::memset(chunk, 'x', sizeof chunk);
    EXPECT_EQ(SendData(kNoPort, "C,"), -1);
    EXPECT_EQ(SendData(kNoPort, nullptr), -1);
    EXPECT_EQ(ReciveData(kNoPort, chunk, kChunkSize), 0);
    EXPECT_STREQ(chunk, "");
    EXPECT_EQ(ReciveData(kNoPort, nullptr, kChunkSize), 0);
    EXPECT_EQ(SetPortBoudRate(kNoPort, 9600), 0);
    ClosePort(kNoPort);

    PanelPort port;
    EXPECT_FALSE(port.is_open());
    port.send("C,");
    std::memset(chunk, 'x', sizeof chunk);
    EXPECT_EQ(port.receiveData(chunk), 0);
    EXPECT_STREQ(chunk, "");
    EXPECT_EQ(port.receiveData(nullptr), 0);
    EXPECT_EQ(port.closeSerial(), 0);
    EXPECT_FALSE(port.is_open());
}

}  // namespace
}  // namespace skarveld
