#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fault_points.h"
#include "hardware/panel_port.h"
#include "hardware/serial_port.h"
#include "pty_support.h"

namespace skarveld {
namespace {

// The port's traffic record holds what went each way, and a command whose
// write failed is marked as such rather than shown as sent.
TEST(PanelPortTraffic, RecordsCommandsAndReadsAndMarksAFailedWrite)
{
    test::PortFolder folder;
    test::Pty pty;
    ASSERT_TRUE(folder.ok() && pty.ok() && folder.link(3, pty.path()));
    TrafficRing traffic;
    PanelPort port;
    port.set_traffic(&traffic);
    port.replace(OpenPort(3));
    ASSERT_TRUE(port.is_open());

    port.send("9,");
    arm_fault(FaultPoint::port_write, 1);
    port.send("H275,");
    arm_fault(FaultPoint::port_write, 0);
    pty.write_to_port("3,275;");
    ASSERT_TRUE(pty.wait_at_port(6));
    char chunk[kChunkSize + 1];
    ASSERT_EQ(port.receiveData(chunk), 1);
    port.closeSerial();

    std::vector<std::string> texts;
    for (const std::string& line : traffic.lines()) {
        texts.push_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"panel> 9,", "panel> H275, (write failed)", "panel< 3,275;"}));
    EXPECT_EQ(port.failed_writes(), 1u);
    EXPECT_EQ(pty.read_from_port(4), "9,<,") << "the failed command never reached the panel, the release did";
}

}  // namespace
}  // namespace skarveld
